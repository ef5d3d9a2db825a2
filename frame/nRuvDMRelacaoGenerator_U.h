#pragma once
// Which database generator (sequence) numbers which column of a table: a
// registry kept by hand for support and correction work, read by nothing
// else in the module. Its key (NOMETABELA, NOMEGENERATOR) is the table's, in
// schema/generators.tbl.
#include "nAction_U.h"
#include "nDMClientDataSet_U.h"
#include "nModosHost_U.h"

namespace fw {

// Support tools: no rights of their own and no item in the web client. The
// facts give the item; the web client's flag is the one thing they cannot say.
class TnRuvDMRelacaoGenerator : public TnDMClientDataSet {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);
};

// The lookup twin: the same rows in a lookup grid.
class TnRuvDCRelacaoGenerator : public TnDMConsulta {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);
};

}  // namespace fw

namespace nRuvDMRelacaoGenerator_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRelacaoGenerator_U
