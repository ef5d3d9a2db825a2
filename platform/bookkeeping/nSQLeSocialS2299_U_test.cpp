// The processed termination of a contract, as the FGTS termination run
// (GRRF) and the complementary termination look it up: found by the key row
// of its own event's table, only when the government processed it, newest
// first, never another company's, another contract's or the other kind's.
#include "nSQLeSocialS2299_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nESocialTransacao_U.h"
#include "nTabelasTransacaoTeste_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"

namespace bookkeeping {
namespace nSQLeSocialS2299_U_test {
namespace {

class TransacaoTerminoProcessadaTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    teste::GarantirTabelasTransacao();
    fw::teste::RegistrarDeclaracoesDoFonte("corvane/esocial/registry", "ESOCIALDADOSS2299", "keytables.tbl");
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"ESOCIALTRANSACAO", "ESOCIALDADOSS2299", "ESOCIALDADOSS2399"});
  }
  // A transaction of the event with its key row (contract, termination).
  void Transacao(int empresa, std::int64_t codigo, const char* evento, int status, int contrato,
                 int complementar = 1) {
    Conexao().Executar(
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
        "CODIGOUSUARIO, OPERACAO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO, RECIBO) VALUES (:E, :T, 1, :D, "
        ":H, 1, 1, :V, 1, :S, 2, 1, :R)",
        {{"E", empresa},
         {"T", fw::TnValor(codigo)},
         {"D", fw::TnData::DeAnoMesDia(2025, 3, 5)},
         {"H", fw::TnDataHora::DeComponentes(2025, 3, 5, 10, 0, 0)},
         {"V", std::string(evento)},
         {"S", status},
         {"R", status == kStatusAgendada ? fw::TnValor() : fw::TnValor("1.1." + std::to_string(codigo))}});
    Conexao().Executar(std::string("INSERT INTO ESOCIALDADOSS") + (evento + 2) +
                           " (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, COMPLEMENTAR) "
                           "VALUES (:E, :T, :C, :K)",
                       {{"E", empresa}, {"T", fw::TnValor(codigo)}, {"C", contrato}, {"K", complementar}});
  }
  // The transactions found for the contract: "company,code,status,receipt;" each.
  std::string Achadas(const std::string& sql, int empresa, int contrato) {
    std::string s;
    for (auto r = Conexao().Abrir(sql, {{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}}); !r->Eof();
         r->Next()) {
      for (int i = 0; i < r->FieldCount(); ++i)
        s += (i ? "," : "") + std::string(fw::ApararEspacos(r->Fields(i).ComoString()));
      s += ";";
    }
    return s;
  }
};

TEST_P(TransacaoTerminoProcessadaTeste, PelaLinhaDeChaveDoContrato) {
  Transacao(1, 10, "S-2299", kStatusProcessado, 51);
  Transacao(1, 11, "S-2299", kStatusAgendada, 51, 2);       // the complementary one, not yet sent
  Transacao(1, 12, "S-2299", kStatusProcessadoAdvertencia, 52);
  Transacao(1, 13, "S-2299", 6, 53);                        // refused by the government
  Transacao(2, 14, "S-2299", kStatusProcessado, 51);        // another company's contract 51
  Transacao(1, 15, "S-2399", kStatusProcessado, 50);
  const std::string s2299 = TnSQLeSocialS2299::PegarTransacao2299Processada();
  EXPECT_EQ(s2299, TnSQLeSocialS2299::PegarTransacaoTerminoProcessada("S-2299"));
  EXPECT_EQ(Achadas(s2299, 1, 51), "1,10,8,1.1.10;");
  EXPECT_EQ(Achadas(s2299, 1, 52), "1,12,15,1.1.12;");
  EXPECT_EQ(Achadas(s2299, 1, 53), "");
  EXPECT_EQ(Achadas(s2299, 2, 51), "2,14,8,1.1.14;");
  // A worker without employment bond ends by the S-2399, which the S-2299's
  // statement never takes for it.
  EXPECT_EQ(Achadas(s2299, 1, 50), "");
  EXPECT_EQ(Achadas(TnSQLeSocialS2299::PegarTransacaoTerminoProcessada("S-2399"), 1, 50), "1,15,8,1.1.15;");
  EXPECT_EQ(Achadas(TnSQLeSocialS2299::PegarTransacaoTerminoProcessada("S-2399"), 1, 51), "");
  // The complementary termination processed as the rectification: the
  // newest first.
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET STATUS = 8, RECIBO = '1.1.11' WHERE CODIGOESOCIALTRANSACAO = 11");
  EXPECT_EQ(Achadas(s2299, 1, 51), "1,11,8,1.1.11;1,10,8,1.1.10;");
}

TAVIREL_NOS_DOIS_MOTORES(TransacaoTerminoProcessadaTeste);

}  // namespace
}  // namespace nSQLeSocialS2299_U_test
}  // namespace bookkeeping
