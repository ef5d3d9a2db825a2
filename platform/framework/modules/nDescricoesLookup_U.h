#pragma once
// The description a lookup shows beside its code: the lookup's result fields
// as text, read for a block of rows at once (the lookup module opened and
// searched once per block, never once per row).
#include <map>
#include <string>
#include <vector>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace fw {

// Whether the field's lookup gives a description: it declares result fields,
// its classes are installed, and the module's rows do not carry those fields
// already (read by its own statement).
bool TemDescricaoLookup(TnDMClientDataSet& dm, const TnField& campo);

// The result values as one text: each in pt-BR form, joined by " - ".
std::string TextoDescricaoLookup(const TnValores& valores);

// For each of the fields that gives a description, by name: one text per row
// of the grid from `inicio` (0-based, the grid's order) up to `fim`
// (excluded), empty where the code is empty or not found, or the lookup
// module cannot open now.
std::map<std::string, std::vector<std::string>> DescricoesLookup(TnDMClientDataSet& dm,
                                                                 const std::vector<TnField*>& campos, int inicio,
                                                                 int fim);

// The current record's (in edit: as typed so far).
std::string DescricaoLookupAtual(TnDMClientDataSet& dm, const TnField& campo);

}  // namespace fw
