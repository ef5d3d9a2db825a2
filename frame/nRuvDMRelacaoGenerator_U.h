#pragma once
// Which database generator (sequence) numbers which column of a table: a
// registry kept by hand for support and correction work, read by nothing
// else in the module.
#include <string>

#include "nAction_U.h"
#include "nDMClientDataSet_U.h"
#include "nModosHost_U.h"

namespace fw {

inline constexpr const char* kCategoriaRelacaoGenerator = "08 Utilitários\\100 Correção";

class TnRuvDMRelacaoGenerator : public TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "RELACAOGENERATOR"; }
  std::string TextoSQL() const override;

  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);
};

// The lookup twin: the same rows in a lookup grid.
class TnRuvDCRelacaoGenerator : public TnRuvDMRelacaoGenerator {
 public:
  int PegarTipoObjeto() const override { return 2; }

  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);
};

}  // namespace fw

namespace nRuvDMRelacaoGenerator_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRelacaoGenerator_U
