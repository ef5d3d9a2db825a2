#pragma once
// Tests only: the vacation receipts as a plain module over their table, for
// the units that read or write a receipt's row without the receipt module's
// own rules, and the acquisition periods the summary cases read.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "nValidacoesReciboFerias_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "platform/framework/values/nData_U.h"
#include "corvane/registries/company/nCadastrosGeraisTeste_U.h"

namespace corvane::teste {

class TstRecibos : public fw::TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "RECIBOFERIAS"; }
  std::string TextoSQL() const override {
    return "SELECT T.* FROM RECIBOFERIAS T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, "
           "T.DATAINICIALFERIAS, T.SEQRECIBOFERIAS";
  }
};

// The receipts' plain module on the demo company and the receipt's small
// checks over it.
class TnTesteValidacoesRecibo : public TnTesteCadastrosGerais {
 protected:
  void SetUp() override {
    TnTesteCadastrosGerais::SetUp();
    if (IsSkipped()) return;
    dm_ = std::make_unique<TstRecibos>();
    dm_->AfterConstruction();
    validacoes_ = std::make_unique<TnValidacoesReciboFerias>(*dm_);
  }
  void TearDown() override {
    validacoes_.reset();
    dm_.reset();
    TnTesteCadastrosGerais::TearDown();
  }
  fw::TnClientDataSet& Ds() { return dm_->nClientDataSet(); }

  std::unique_ptr<TstRecibos> dm_;
  std::unique_ptr<TnValidacoesReciboFerias> validacoes_;
};

// Ana's first period open with four days paid and six absences (10 to
// 15/06/2024, of a situation that loses vacation days): 24 days of right and
// 20 of balance. Bruno's period paid, its 30 days and the three absences and
// seven days of military service it stores.
inline void SemearPeriodoComFaltasEPeriodoQuitado(fw::TnDMConexao& con) {
  using fw::TnData;
  fw::teste::InserirLinhaMinima(con, "SITUACAO",
                                {{"CODIGOSIT", 90}, {"DESCRSIT", "Falta"}, {"TIPOSIT", "99"}, {"PERDEFERIAS", 4}});
  fw::teste::InserirLinhaMinima(con, "AFASTAMENTO",
                                {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAAFAST", TnData::DeAnoMesDia(2024, 6, 10)},
                                 {"SEQ", 1}, {"CODIGOSIT", 90}, {"DATATERMINO", TnData::DeAnoMesDia(2024, 6, 15)},
                                 {"PERDEFERIAS", "1"}, {"ENVIARDATATERMINOESOCIAL", "1"}});
  con.Executar(
      "UPDATE PERIODOAQUIS SET SITPERIODO = 1, DIASJAPAGOS = 4 WHERE CODIGOFUNCCONTR = 1 AND DATAINICIAL = '2024-02-01'");
  con.Executar("UPDATE PERIODOAQUIS SET SITPERIODO = 2, DIASJAPAGOS = 30, DIASFALTAS = 3, DIASSERVMILIT = 7 "
               "WHERE CODIGOFUNCCONTR = 2");
}

// A vacation process's message tree, one line per node, "[kind] text",
// each level indented by two blanks.
inline std::string ArvoreMensagens(fw::TnControleMensagem& arvore) {
  std::string s;
  const std::function<void(const fw::TnNoMensagem&, int)> linha = [&](const fw::TnNoMensagem& n, int nivel) {
    s += std::string(nivel * 2, ' ') + "[" + std::to_string(static_cast<int>(n.Tipo())) + "] " + n.Texto() + "\n";
    for (std::size_t i = 0; i < n.QuantidadeFilhos(); ++i) linha(n.Filho(i), nivel + 1);
  };
  for (std::size_t i = 0; i < arvore.QuantidadeRaizes(); ++i) linha(arvore.Raiz(i), 0);
  return s;
}

}  // namespace corvane::teste
