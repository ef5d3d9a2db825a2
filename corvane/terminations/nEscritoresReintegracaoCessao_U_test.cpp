/*
 * Checks the XML and the refusal texts of two eSocial events, S-2298 for a reinstatement and
 * S-2231 for a loan to another company, against rows in the database. SetUp puts in the loan, and
 * Reintegrar a termination with its reinstatement; the tests alter those rows by SQL, then call
 * Gerar for the XML or Erro for the message, passing the event's key. One test goes through the
 * data modules instead, so that the save itself records the transaction from which the event is
 * made.
 */
#include "platform/bookkeeping/nEscritoresReintegracaoCessao_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nEscritoresTrabalhadorTeste_U.h"
#include "nRuvDMFuncContrReintegracao_U.h"
#include "platform/bookkeeping/nCamadaESocialReal_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace corvane {
namespace nEscritoresReintegracaoCessao_U_test {

using namespace fw;
using namespace bookkeeping;
namespace {

using ::testing::HasSubstr;

// Daniel (demo contract 51) dismissed on 28/02/2025 and reinstated; Ana
// (contract 1) loaned to another company from 10/03/2025 to 30/06/2025
// (situation 90, eSocial motive 14, the cedent paying). Each case changes
// the demo (rolled back after) and every event must validate.
class EscritoresReintegracaoCessaoTeste : public teste::TnTesteEscritoresTrabalhador {
 protected:
  void SetUp() override {
    TnTesteEscritoresTrabalhador::SetUp();
    // A skip in the base SetUp does not end this derived one, so without the return the inserts
    // below would still run for a skipped test.
    if (IsSkipped()) return;
    // AFASTAMENTOESOCIAL 14 is what makes the leave a cessão for the writer; with 15 in its place
    // the leave is refused.
    fw::teste::InserirLinhaMinima(Conexao(), "SITUACAO",
                                  {{"CODIGOSIT", 90}, {"DESCRSIT", TnValor("Cessão")}, {"AFASTAMENTOESOCIAL", 14}});
    fw::teste::InserirLinhaMinima(
        Conexao(), "AFASTAMENTO",
        {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAAFAST", TnValor(TnData::DeAnoMesDia(2025, 3, 10))},
         {"SEQ", 1}, {"CODIGOSIT", 90}, {"CNPJCESSAO", TnValor("11.444.777/0001-61")}, {"ONUSCESSAO", 1},
         {"DATATERMINO", TnValor(TnData::DeAnoMesDia(2025, 6, 30))}});
  }
  // Daniel's termination and his reinstatement of the given kind.
  void Reintegrar(int tipo, const char* processo, const char* lei) {
    // The dates keep the order the writer demands: termination on 28/02, effect on 01/03 (the next
    // day, the earliest accepted) and return on 01/04. The refusal cases count from these dates.
    fw::teste::InserirLinhaMinima(Conexao(), "RESCISAO",
                                  {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 51}, {"COMPLEMENTAR", 1},
                                   {"CODIGOCAUSA", 2}, {"DATARESC", TnValor(TnData::DeAnoMesDia(2025, 2, 28))}});
    // A null processo or lei becomes a NULL column; it is tested first because std::string cannot
    // be built from a null pointer.
    fw::teste::InserirLinhaMinima(
        Conexao(), "FUNCCONTRREINTEGRACAO",
        {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 51}, {"TIPOREINTEGRACAO", tipo},
         {"NUMEROPROCESSO", processo ? TnValor(std::string(processo)) : TnValor()},
         {"LEIANISTIA", lei ? TnValor(std::string(lei)) : TnValor()},
         {"DATARETORNO", TnValor(TnData::DeAnoMesDia(2025, 4, 1))},
         {"DATAEFEITO", TnValor(TnData::DeAnoMesDia(2025, 3, 1))}});
  }
  static std::vector<TnCampoOperacao> Contrato(int contrato) { return {{"CODIGOFUNCCONTR", TnValor(contrato)}}; }
  static std::vector<TnCampoOperacao> Cessao() {
    return {{"CODIGOFUNCCONTR", TnValor(1)}, {"DATAAFAST", TnValor(TnData::DeAnoMesDia(2025, 3, 10))},
            {"SEQ", TnValor(1)}};
  }
};

TEST_P(EscritoresReintegracaoCessaoTeste, S2298PorDecisaoJudicialEPorAnistia) {
  Reintegrar(1, "00056784420245020011", nullptr);
  EXPECT_THAT(Gerar(kEventoReintegracao, Contrato(51)),
              HasSubstr("<ideVinculo><cpfTrab>66260701500</cpfTrab><matricula>DEMO0051</matricula></ideVinculo>"
                        "<infoReintegr><tpReint>1</tpReint><nrProcJud>00056784420245020011</nrProcJud>"
                        "<dtEfetRetorno>2025-04-01</dtEfetRetorno><dtEfeito>2025-03-01</dtEfeito></infoReintegr>"));
  // The kind decides which document goes out: with 2 the law's number takes the place of the
  // process number. Without a WHERE this changes every reinstatement in the table.
  Executar({"UPDATE FUNCCONTRREINTEGRACAO SET TIPOREINTEGRACAO = 2, NUMEROPROCESSO = NULL, LEIANISTIA = '88781994'"});
  EXPECT_THAT(Gerar(kEventoReintegracao, Contrato(51)),
              HasSubstr("<infoReintegr><tpReint>2</tpReint><nrLeiAnistia>88781994</nrLeiAnistia><dtEfetRetorno>"));
  // Once the reinstatement stands the termination is parked in its copy.
  Executar({"INSERT INTO RESCISAOREINT SELECT * FROM RESCISAO WHERE CODIGOFUNCCONTR = 51",
            "DELETE FROM RESCISAO WHERE CODIGOFUNCCONTR = 51"});
  // The event still comes out although RESCISAO has lost the row, so the termination must also be
  // looked for in RESCISAOREINT. Deleted without that copy, it leads to a refusal.
  EXPECT_THAT(Gerar(kEventoReintegracao, Contrato(51)), HasSubstr("<tpReint>2</tpReint>"));
  // A contract without reinstatement has nothing to send.
  EXPECT_EQ(Erro(kEventoReintegracao, Contrato(1)), "vazio");
}

TEST_P(EscritoresReintegracaoCessaoTeste, S2298RecusasNomeiamOCampo) {
  Reintegrar(1, "00056784420245020011", nullptr);
  struct Caso {
    std::vector<const char*> sql;
    std::string erro;
  };
  const std::string pre = "Empresa 1, evento S-2298: campo FUNCCONTRREINTEGRACAO.";
  // Each case starts from a valid row. The process number keeps its 20 digits, but its check
  // digits go from 44 to 45. The law '123' is too short, while '8878/1994' has a fitting length of
  // 9 and fails on the slash. A date equal to the termination's is refused, and an effect on 02/04
  // is one day past the return. With return and effect both on 28/02 the message names the return,
  // so that date is checked first.
  const std::vector<Caso> casos{
      {{"UPDATE FUNCCONTRREINTEGRACAO SET NUMEROPROCESSO = '00056784520245020011'"},
       pre + "NUMEROPROCESSO (processo judicial da reintegração) não informado ou inválido (20 dígitos com os "
             "dígitos verificadores da numeração única)."},
      {{"UPDATE FUNCCONTRREINTEGRACAO SET TIPOREINTEGRACAO = 2, LEIANISTIA = '123'"},
       pre + "LEIANISTIA (lei da anistia) não informado ou fora de 5 a 13 letras e algarismos (sem espaços nem "
             "sinais)."},
      {{"UPDATE FUNCCONTRREINTEGRACAO SET TIPOREINTEGRACAO = 2, LEIANISTIA = '8878/1994'"},
       pre + "LEIANISTIA (lei da anistia) não informado ou fora de 5 a 13 letras e algarismos (sem espaços nem "
             "sinais)."},
      {{"UPDATE FUNCCONTRREINTEGRACAO SET TIPOREINTEGRACAO = 7"}, pre + "TIPOREINTEGRACAO 7 inválido (1 a 6 ou 9)."},
      {{"UPDATE FUNCCONTRREINTEGRACAO SET DATARETORNO = '2025-02-28', DATAEFEITO = '2025-02-28'"},
       pre + "DATARETORNO não posterior ao desligamento (rescisão em 28/02/2025)."},
      {{"UPDATE FUNCCONTRREINTEGRACAO SET DATAEFEITO = '2025-02-28'"},
       pre + "DATAEFEITO não posterior ao desligamento (rescisão em 28/02/2025)."},
      {{"UPDATE FUNCCONTRREINTEGRACAO SET DATAEFEITO = '2025-04-02'"}, pre + "DATAEFEITO posterior à data do retorno."},
      {{"DELETE FROM RESCISAO WHERE CODIGOFUNCCONTR = 51"},
       "Empresa 1, evento S-2298: campo RESCISAO.DATARESC do contrato 51 não encontrado: não há desligamento a "
       "reverter."},
  };
  for (const Caso& c : casos) {
    // The rollback brings back the rows of Reintegrar; otherwise the changes would pile up and a
    // later case could stop at an earlier one's error.
    Conexao().StartTransaction();
    Executar(c.sql);
    EXPECT_EQ(Erro(kEventoReintegracao, Contrato(51)), c.erro);
    Conexao().RollBack();
  }
  // Counted from today, so the case holds on whatever day it runs; 31 is the first day past the
  // limit of 30.
  const std::string futuro = TnData::Hoje().SomarDias(31).ParaTextoISO();
  Conexao().Executar("UPDATE FUNCCONTRREINTEGRACAO SET DATARETORNO = :D", {{"D", TnValor(*TnData::LerISO(futuro))}});
  EXPECT_EQ(Erro(kEventoReintegracao, Contrato(51)), pre + "DATARETORNO mais de 30 dias depois de hoje.");
}

// Saving a reinstatement records its S-2298 with the contract's key, and the
// XML step makes the event from that transaction.
TEST_P(EscritoresReintegracaoCessaoTeste, ReintegracaoGravadaRegistraOS2298) {
  // Has to come before the first save, since the transaction read further down is recorded while
  // the module saves.
  InstalarCamadaESocialReal(Contexto());
  auto& rescisoes = AbrirRescisoes();
  ASSERT_EQ(GravarRescisao(rescisoes), "");
  auto& dm = Abrir(kClasseFuncContrReintegracao);
  // The qualified name picks the helper that runs a callable on a module, not the Erro that takes
  // an event and a key.
  ASSERT_EQ(fw::teste::TnTesteModulo::Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "51"},
                           {"TIPOREINTEGRACAO", "2"},
                           {"LEIANISTIA", "88781994"},
                           {"DATARETORNO", "01/04/2025"},
                           {"DATAEFEITO", "01/03/2025"}});
              dm.Gravar();
            }),
            "");
  const std::string transacao = Linhas(
      "SELECT T.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2298 D ON D.CODIGOEMPRESA = "
      "T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.EVENTO = 'S-2298' AND "
      "D.CODIGOFUNCCONTR = 51");
  // Stops the test here, because std::stoll throws on an empty string.
  ASSERT_NE(transacao, "");
  // Linhas ends each row with ';', so a result such as "12;" is cut to 12; of several rows the
  // first one counts.
  const std::int64_t codigo = std::stoll(transacao.substr(0, transacao.find(';')));
  EXPECT_THAT(Gerar(kEventoReintegracao, {}, codigo),
              HasSubstr("<tpReint>2</tpReint><nrLeiAnistia>88781994</nrLeiAnistia><dtEfetRetorno>2025-04-01"
                        "</dtEfetRetorno><dtEfeito>2025-03-01</dtEfeito>"));
}

// The cessão's start with the cessionary and who pays (the cedent, "S"; the
// cessionary alone, "N"); once a start of the leave is processed, its end.
TEST_P(EscritoresReintegracaoCessaoTeste, S2231InicioEFimDaCessao) {
  // The leave already has its end date, yet only the start goes out while no start has been
  // processed. The CNPJ loses its punctuation.
  EXPECT_THAT(Gerar(kEventoCessao, Cessao()),
              HasSubstr("<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>DEMO0001</matricula></ideVinculo>"
                        "<infoCessao><iniCessao><dtIniCessao>2025-03-10</dtIniCessao><cnpjCess>11444777000161"
                        "</cnpjCess><respRemun>S</respRemun></iniCessao></infoCessao>"));
  Executar({"UPDATE AFASTAMENTO SET ONUSCESSAO = 2 WHERE CODIGOSIT = 90"});
  EXPECT_THAT(Gerar(kEventoCessao, Cessao()), HasSubstr("<respRemun>N</respRemun>"));
  bookkeeping::teste::InserirTransacao(Conexao(), 1, 9001, "S-2231", kStatusProcessado, "1.1.0000000000000009001");
  // One row per field of the key, the date as ISO text. The values repeat those of Cessao(), which
  // ties the processed transaction 9001 to this leave.
  for (const auto& [campo, valor] :
       {std::pair{"CODIGOFUNCCONTR", "1"}, std::pair{"DATAAFAST", "2025-03-10"}, std::pair{"SEQ", "1"}})
    Conexao().Executar("INSERT INTO ESOCIALDADOS (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, TABELA, CAMPO, VALOR) "
                       "VALUES (1, 9001, 'AFASTAMENTO', :C, :V)",
                       {{"C", std::string(campo)}, {"V", std::string(valor)}});
  EXPECT_THAT(Gerar(kEventoCessao, Cessao()),
              HasSubstr("<infoCessao><fimCessao><dtTermCessao>2025-06-30</dtTermCessao></fimCessao></infoCessao>"));
  // With the start processed and no end date there is nothing left to send, but this gives a
  // message naming the field, not the "vazio" of a missing leave.
  Executar({"UPDATE AFASTAMENTO SET DATATERMINO = NULL WHERE CODIGOSIT = 90"});
  EXPECT_EQ(Erro(kEventoCessao, Cessao()),
            "Empresa 1, evento S-2231: campo AFASTAMENTO.DATATERMINO (término da cessão) não informado: o início já "
            "foi processado e não há o que enviar.");
}

TEST_P(EscritoresReintegracaoCessaoTeste, S2231RecusasNomeiamOCampo) {
  const std::string pre = "Empresa 1, evento S-2231: campo ";
  struct Caso {
    std::vector<const char*> sql;
    std::string erro;
  };
  // The CNPJ of the second case is well formed but belongs to the employer, so its message differs
  // from that of the missing one in the third.
  const std::vector<Caso> casos{
      {{"UPDATE SITUACAO SET AFASTAMENTOESOCIAL = 15 WHERE CODIGOSIT = 90"},
       pre + "SITUACAO.AFASTAMENTOESOCIAL da situação 90 é 15, não 14 (cessão/requisição): o afastamento não é uma "
             "cessão."},
      {{"UPDATE AFASTAMENTO SET CNPJCESSAO = '12.345.678/0001-95' WHERE CODIGOSIT = 90"},
       pre + "AFASTAMENTO.CNPJCESSAO é o de um estabelecimento do próprio empregador."},
      {{"UPDATE AFASTAMENTO SET CNPJCESSAO = NULL WHERE CODIGOSIT = 90"},
       pre + "AFASTAMENTO.CNPJCESSAO (CNPJ do cessionário) não informado ou inválido."},
      {{"UPDATE AFASTAMENTO SET ONUSCESSAO = NULL WHERE CODIGOSIT = 90"},
       pre + "AFASTAMENTO.ONUSCESSAO (ônus da cessão) não informado ou fora de 1 a 3."},
  };
  for (const Caso& c : casos) {
    Conexao().StartTransaction();
    Executar(c.sql);
    EXPECT_EQ(Erro(kEventoCessao, Cessao()), c.erro);
    Conexao().RollBack();
  }
  // A day without a leave has nothing to send.
  EXPECT_EQ(Erro(kEventoCessao, {{"CODIGOFUNCCONTR", TnValor(1)}, {"DATAAFAST", TnValor(TnData::DeAnoMesDia(2024, 2, 1))}}),
            "vazio");
}

TAVIREL_NOS_DOIS_MOTORES(EscritoresReintegracaoCessaoTeste);

}  // namespace
}  // namespace nEscritoresReintegracaoCessao_U_test
}  // namespace corvane
