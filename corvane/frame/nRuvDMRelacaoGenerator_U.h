#pragma once
// Which database generator (sequence) numbers which column of a table: a
// registry kept by hand for support and correction work, read by nothing
// else in the module. Its key (NOMETABELA, NOMEGENERATOR) is the table's, in
// schema/generators.tbl.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

// Support tools: each under its own right, and never in the web client.
class TnRuvDMRelacaoGenerator : public fw::TnDMClientDataSet {};

// The lookup twin: the same rows in a lookup grid.
class TnRuvDCRelacaoGenerator : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMRelacaoGenerator_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRelacaoGenerator_U
