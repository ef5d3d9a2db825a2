#pragma once
// What the tests of the dependants and of the alimony beneficiaries share
// (tests only): the demo company selected, its eSocial layout switched (the
// CPF age depends on it) and birth dates by age.
#include <string>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {

// The fields with each of trocas in place of its namesake, or added after them.
inline fw::TnParesCampo ComTrocas(fw::TnParesCampo campos, const fw::TnParesCampo& trocas) {
  for (const auto& [campo, valor] : trocas) {
    bool trocado = false;
    for (auto& [c, v] : campos)
      if (c == campo) v = valor, trocado = true;
    if (!trocado) campos.emplace_back(campo, valor);
  }
  return campos;
}

// A day so many full years ago, a month short of the next birthday.
inline std::string NascidoHa(int anos) { return fw::TnData::Hoje().SomarMeses(-1).SomarAnos(-anos).ParaTextoBR(); }

// The demo company's layout is S-1.3: a CPF is asked of any age; the cases of
// the CPF age 8 move it to S-1.2 (Leiaute("S_01_02_00")).
class TnTesteBeneficiarios : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  void Leiaute(const char* versao) {
    Conexao().Executar("UPDATE ESOCIALCFG SET VERSAOLEIAUTEESOCIAL = :V", fw::TnParametros{{"V", std::string(versao)}});
    bookkeeping::eSocialRuv(Contexto()).Recarregar();
  }
};

}  // namespace corvane
