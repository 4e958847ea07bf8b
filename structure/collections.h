// The attribute procedures of the collections.
#pragma once

#include "server/catalogue.h"

namespace ddk {

// analog_output.cpp: the analog output block and the primary variable's scaling
ComPtr<IDDCollection> CollectionAttrs_analog_io(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDCollection*& Obj);
// The primary variable's RANGING member refers to the collection named scaling, and its DAQ member
// refers to the one named analog_io.
ComPtr<IDDCollection> CollectionAttrs_scaling(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                              IDDCollection*& Obj);

// dynamic_variables.cpp: the dynamic variables, following their code variables
ComPtr<IDDCollection> CollectionAttrs_primary_variable(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDCollection*& Obj);
// The four dynamic-variable procedures differ only in the member table they pass. The primary one
// adds RANGING and DAQ next to DEVICE_VARIABLE; the other three carry DEVICE_VARIABLE alone.
ComPtr<IDDCollection> CollectionAttrs_secondary_variable(ComPtr<IDDKernel> Kernel,
                                                         ComPtr<IDDComponentModel> ComponentModel, IDDCollection*& Obj);
ComPtr<IDDCollection> CollectionAttrs_tertiary_variable(ComPtr<IDDKernel> Kernel,
                                                        ComPtr<IDDComponentModel> ComponentModel, IDDCollection*& Obj);
ComPtr<IDDCollection> CollectionAttrs_quaternary_variable(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel,
                                                          IDDCollection*& Obj);

// device_variables.cpp: one collection per device variable, and the placeholder
ComPtr<IDDCollection> CollectionAttrs_volFlowRate(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDCollection*& Obj);
// Shedding rate and pulse rate both take their DIGITAL_UNITS from frequencyUnits, so a unit
// written through either collection is the unit the other one reports.
ComPtr<IDDCollection> CollectionAttrs_sheddingRate(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDCollection*& Obj);
ComPtr<IDDCollection> CollectionAttrs_pulseRate(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                IDDCollection*& Obj);
// The total collection's member targets are not shared with any other collection, and it has no
// SENSOR_UNITS member.
ComPtr<IDDCollection> CollectionAttrs_total(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                            IDDCollection*& Obj);
// Velocity flow and mass flow share three things with volume flow: the Flow label and help,
// pvSensorSerialNumber and flowDampingValue.
ComPtr<IDDCollection> CollectionAttrs_velFlowRate(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDCollection*& Obj);
ComPtr<IDDCollection> CollectionAttrs_massFlowRate(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                   IDDCollection*& Obj);
// Process temperature shares only pvSensorSerialNumber with the flow collections. Its damping
// member has its own variable and its own temperature texts.
ComPtr<IDDCollection> CollectionAttrs_measProcessTemp(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDCollection*& Obj);
ComPtr<IDDCollection> CollectionAttrs_measProcessDens(ComPtr<IDDKernel> Kernel,
                                                      ComPtr<IDDComponentModel> ComponentModel, IDDCollection*& Obj);
ComPtr<IDDCollection> CollectionAttrs_coldJunctionTemp(ComPtr<IDDKernel> Kernel,
                                                       ComPtr<IDDComponentModel> ComponentModel, IDDCollection*& Obj);
ComPtr<IDDCollection> CollectionAttrs_electronics_temperature(ComPtr<IDDKernel> Kernel,
                                                              ComPtr<IDDComponentModel> ComponentModel,
                                                              IDDCollection*& Obj);
// The units member of signal strength targets dummy_variable. Scratch data uses that same variable
// for its units.
ComPtr<IDDCollection> CollectionAttrs_signal_str(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                 IDDCollection*& Obj);
ComPtr<IDDCollection> CollectionAttrs_correctedVolumeFlow(ComPtr<IDDKernel> Kernel,
                                                          ComPtr<IDDComponentModel> ComponentModel,
                                                          IDDCollection*& Obj);
// Every target of scratch data is a dummy variable. It is also the only collection here that has
// no SENSOR_SERIAL_NUMBER member.
ComPtr<IDDCollection> CollectionAttrs_scratchData(ComPtr<IDDKernel> Kernel, ComPtr<IDDComponentModel> ComponentModel,
                                                  IDDCollection*& Obj);

}  // namespace ddk
