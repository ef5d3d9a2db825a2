#include "nRuvDMeSocialTransacaoGeral_U.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nData_U.h"

namespace ostrel {
namespace nRuvDMeSocialTransacaoGeral_U_test {
namespace {

class TransacaoGeralTeste : public fw::teste::TnTesteModulo {
 protected:
  void Transacao(const char* evento, int status, const char* data, int escrituracao = 1) {
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", fw::TnValor(1)},
                                {"CODIGOESOCIALTRANSACAO", fw::TnValor(static_cast<std::int64_t>(750000 + ++n_))},
                                {"ESCRITURACAO", fw::TnValor(escrituracao)},
                                {"STATUS", fw::TnValor(status)},
                                {"EVENTO", fw::TnValor(std::string(evento))},
                                {"OPERACAO", fw::TnValor(1)},
                                {"DATA", fw::TnValor(*fw::TnData::Ler(data))}});
  }
  // The counts of the event's row, column by column ("" when not listed).
  static std::string Contagens(const fw::TnDMClientDataSet& dm, const std::string& evento) {
    const fw::TnClientDataSet& ds = dm.nClientDataSet();
    for (int i = 0; i < ds.RecordCount(); ++i) {
      if (ds.Valor(i, ds.FieldByName("EVENTO").Indice()).ComoString() != evento) continue;
      std::string s;
      for (const char* c : {"AGENDADOS", "SOBDEMANDA", "SUBSTITUIDAS", "ENVIADOS", "VALIDADOS", "REJEITADOS",
                            "PENDENTES", "VALIDADAS", "PROCESSADAS", "EXCLUIDAS", "REJEITADASDUPL", "REJEITADASINTER"})
        s += std::string(c) + "=" + ds.Valor(i, ds.FieldByName(c).Indice()).ComoString() + ";";
      return s;
    }
    return "";
  }

 private:
  int n_ = 0;
};

// Competence 01/03: what was generated from 01/03 to 30/04 inclusive, of
// the list's bookkeeping only; each column counts exactly its status; an
// event whose transactions are all in 14 has a row of zeros.
TEST_P(TransacaoGeralTeste, ContaCadaStatusNaJanelaDaCompetencia) {
  fw::SetarValorExternalVar("gCompetCalculo", "01/03/2024");
  for (int status = 0; status <= 11; ++status) Transacao("S-9001", status, "15/03/2024");
  Transacao("S-9001", 2, "01/03/2024");
  Transacao("S-9001", 7, "30/04/2024");
  Transacao("S-9001", 7, "29/02/2024");     // before the window
  Transacao("S-9001", 7, "01/05/2024");     // after it
  Transacao("S-9001", 8, "15/03/2024", 3);  // domestic/MEI: not an eSocial count
  Transacao("S-9002", 14, "20/03/2024");
  Transacao("R-9001", 8, "20/03/2024", 2);

  auto& dm = Abrir<TnRuvDMeSocialTransacaoGeral>("TnRuvDMeSocialTransacaoGeral");
  EXPECT_EQ(Contagens(dm, "S-9001"),
            "AGENDADOS=1;SOBDEMANDA=1;SUBSTITUIDAS=1;ENVIADOS=2;VALIDADOS=1;REJEITADOS=1;PENDENTES=1;VALIDADAS=2;"
            "PROCESSADAS=1;EXCLUIDAS=1;REJEITADASDUPL=1;REJEITADASINTER=1;");
  EXPECT_EQ(Contagens(dm, "S-9002"),
            "AGENDADOS=0;SOBDEMANDA=0;SUBSTITUIDAS=0;ENVIADOS=0;VALIDADOS=0;REJEITADOS=0;PENDENTES=0;VALIDADAS=0;"
            "PROCESSADAS=0;EXCLUIDAS=0;REJEITADASDUPL=0;REJEITADASINTER=0;");
  EXPECT_EQ(Contagens(dm, "R-9001"), "");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("ENVIADOS").DisplayLabel, "Reagendadas");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("VALIDADAS").DisplayLabel, "Enviadas");

  auto& reinf = Abrir<TnRuvDMeSocialTransacaoGeral>("TnRuvDMEFDReinfTransacaoGeral");
  EXPECT_EQ(Contagens(reinf, "S-9001"), "");
  EXPECT_NE(Contagens(reinf, "R-9001").find("PROCESSADAS=1;"), std::string::npos);
}

TAVIREL_NOS_DOIS_MOTORES(TransacaoGeralTeste);

}  // namespace
}  // namespace nRuvDMeSocialTransacaoGeral_U_test
}  // namespace ostrel
