// The item registry: the routines behind the eight Init members. Each
// creates one host item per catalogue row, in catalogue order, and sets no
// attribute. The first failing host call ends the routine (ComError); what
// was registered before stays registered.
#pragma once

#include <string_view>

#include "server/catalogue.h"

namespace ddk {

using hosttypes::IDDReferenceList;

void RegisterVariable(ComPtr<IDDComponentModel> ComponentModel, std::u16string_view name);

void BuildVariableRegistry(ComPtr<IDDComponentModel> ComponentModel, ComPtr<IDDReferenceList> CommandList,
                           ComPtr<IDDReferenceList> RelationList);
void BuildCommandRegistry(ComPtr<IDDComponentModel> ComponentModel, ComPtr<IDDReferenceList> CommandList,
                          ComPtr<IDDReferenceList> RelationList);
void BuildMenuRegistry(ComPtr<IDDComponentModel> ComponentModel, ComPtr<IDDReferenceList> CommandList,
                       ComPtr<IDDReferenceList> RelationList);
void BuildEditDisplayRegistry(ComPtr<IDDComponentModel> ComponentModel, ComPtr<IDDReferenceList> CommandList,
                              ComPtr<IDDReferenceList> RelationList);
void BuildMethodRegistry(ComPtr<IDDComponentModel> ComponentModel, ComPtr<IDDReferenceList> CommandList,
                         ComPtr<IDDReferenceList> RelationList);
void BuildRelationRegistry(ComPtr<IDDComponentModel> ComponentModel, ComPtr<IDDReferenceList> CommandList,
                           ComPtr<IDDReferenceList> RelationList);
void BuildArrayRegistry(ComPtr<IDDComponentModel> ComponentModel, ComPtr<IDDReferenceList> CommandList,
                        ComPtr<IDDReferenceList> RelationList);
void BuildCollectionRegistry(ComPtr<IDDComponentModel> ComponentModel, ComPtr<IDDReferenceList> CommandList,
                             ComPtr<IDDReferenceList> RelationList);

}  // namespace ddk
