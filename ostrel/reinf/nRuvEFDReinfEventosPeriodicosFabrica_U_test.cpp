#include "nRuvEFDReinfEventosPeriodicosFabrica_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "nRuvEFDReinfGerarEventosPeriodicosSerie2000_U.h"
#include "nRuvEFDReinfGerarEventosPeriodicosSerie4000_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"
#include "nTesteEventosPeriodicos_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "ostrel/transactions/nDemoDemonstrativoReinf_U.h"

namespace ostrel {
namespace nRuvEFDReinfEventosPeriodicosFabrica_U_test {
namespace {

using bookkeeping::TnConfEventosPeriodicos;
using fw::TnData;
using fw::TnValor;

constexpr const char* kEventos[] = {"R-2010", "R-2020", "R-2030", "R-2040", "R-2050", "R-2055",
                                    "R-2060", "R-4010", "R-4020", "R-4040", "R-4080"};

using teste_periodicos::Ocorrencias;

class EventosPeriodicosTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    // The demo's EFD-Reinf statements of 03/2025 are not these cases'.
    RemoverDemonstrativoReinfDemonstracao(Conexao());
    fw::teste::RegistrarDeclaracoesDoFonte("corvane/registries/company", "TERCEIRO", "terceiros.tbl");
    bookkeeping::eSocialRuv().Recarregar();
  }
  static TnConfEventosPeriodicos Config(std::string estab = {}) {
    TnConfEventosPeriodicos c;
    c.CodigoEmpresa = 1;
    c.CodigoEstab = std::move(estab);
    c.Competencia = TnData::DeAnoMesDia(2025, 5, 1);
    c.TipoEnvio = 2;
    c.NodeEmpresa = "NodeEmp1";
    return c;
  }
  // The message tree of one event's run with the record.
  static std::string Gerar(const std::string& codigo, const TnConfEventosPeriodicos& c) {
    fw::TnControleMensagem arvore;
    fw::TnEscopoControleMensagem escopo(arvore);
    const TnGeradorEventosPeriodicos gerador = TnEFDReinfEventosPeriodicosFabrica::CriarGerador(codigo, c);
    EXPECT_NE(gerador, nullptr) << codigo;
    if (gerador) gerador->ProcessarEvento();
    return arvore.EmTexto();
  }
  // "operation,status,bookkeeping;" of the event's transactions, in order.
  std::string Transacoes(const char* evento) {
    return Linhas(std::string("SELECT OPERACAO, STATUS, ESCRITURACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 "
                              "AND EVENTO = '") +
                  evento + "' ORDER BY CODIGOESOCIALTRANSACAO");
  }
  void Processar(const char* evento) {
    Conexao().Executar(std::string("UPDATE ESOCIALTRANSACAO SET STATUS = 8 WHERE EVENTO = '") + evento + "'");
  }
  void Estab(int codigo, int tipoInscr, const char* inscricao) {
    Semear("ESTAB", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESTAB", TnValor(codigo)},
                     {"NOMEESTAB", TnValor("Filial")}, {"TIPOINSCR", TnValor(tipoInscr)},
                     {"INSCRFEDERAL", TnValor(inscricao)}});
  }
  void Apuracao(const char* tabela, int estab, int tipo) {
    Semear(tabela, {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESTAB", TnValor(estab)},
                    {"DATAINICIAL", TnValor(TnData::DeAnoMesDia(2025, 5, 1))}, {"TIPOIMPOSTO", TnValor(tipo)}});
  }
  void OutraEmp(const char* tabela, int estab, int outra, int gps, int seq = 1) {
    Semear(tabela, {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESTAB", TnValor(estab)}, {"CODIGOOUTEMP", TnValor(outra)},
                    {"COMPET", TnValor(TnData::DeAnoMesDia(2025, 5, 1))}, {"SEQ", TnValor(seq)},
                    {"GPSORIGEM", TnValor(gps)}});
  }
  void Pessoa(int codigo, int tipoInscr, const char* inscricao) {
    Semear("PESSOA", {{"CODIGOPESSOA", TnValor(codigo)}, {"NOMEPESSOA", TnValor("Pessoa")},
                      {"TIPOINSCR", TnValor(tipoInscr)}, {"INSCRFEDERAL", TnValor(inscricao)}});
  }
  void OutroRendimento(int chave, std::map<std::string, TnValor> beneficiario) {
    beneficiario["CODIGOEMPRESA"] = TnValor(1);
    beneficiario["CHAVEOUTRORENDIMENTOPAGO"] = TnValor(chave);
    beneficiario["CODIGOESTAB"] = TnValor(1);
    beneficiario["DATALCTOFIS"] = TnValor(TnData::DeAnoMesDia(2025, 5, 10));
    beneficiario["COMPETENCIA"] = TnValor(TnData::DeAnoMesDia(2025, 5, 10));
    beneficiario["CODIGONATUREZARENDIMENTO"] = TnValor(12001);
    Semear("OUTRORENDIMENTOPAGO", beneficiario);
  }
};

// Codes 1 to 11 give the generators in the check list's order (each tells
// its event first, whatever its gate answers); "0", "12",
// a text and nothing give none.
TEST_P(EventosPeriodicosTeste, FabricaDeCadaCodigo) {
  for (int codigo = 1; codigo <= 11; ++codigo) {
    SCOPED_TRACE(codigo);
    const std::string texto = Gerar(std::to_string(codigo), Config());
    const std::string linha = std::string("Agendando ") + kEventos[codigo - 1] + "\n";
    EXPECT_EQ(texto.substr(texto.find(' ') + 1, linha.size()), linha) << texto;
  }
  for (const char* codigo : {"0", "12", "x", ""})
    EXPECT_EQ(TnEFDReinfEventosPeriodicosFabrica::CriarGerador(codigo, Config()), nullptr) << codigo;
}

// An establishment of inscription type 3 without the responsible's CPF
// inside the filter blocks every event but R-2020 and R-2060, with the
// error once each under the event's node; outside the filter it blocks none.
TEST_P(EventosPeriodicosTeste, EstabelecimentoCNOSemCPFBloqueia) {
  Estab(9, 3, "12.345.678/0009-99");
  for (int codigo = 1; codigo <= 11; ++codigo) {
    SCOPED_TRACE(kEventos[codigo - 1]);
    const bool livre = codigo == 2 || codigo == 7;
    const std::string dentro = Gerar(std::to_string(codigo), Config());
    EXPECT_EQ(Ocorrencias(dentro, kMsgCNOSemCPFPeriodicos), livre ? 0 : 1) << dentro;
    if (!livre) {
      EXPECT_EQ(dentro, std::string("[erro] Agendando ") + kEventos[codigo - 1] + "\n  [erro] " +
                            kMsgCNOSemCPFPeriodicos + "\n");
    }
    EXPECT_EQ(Ocorrencias(Gerar(std::to_string(codigo), Config("1")), kMsgCNOSemCPFPeriodicos), 0);
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE ESCRITURACAO = 2"), "0;");
}

// A list that is no list of codes never reaches a statement: each event
// tells the refusal under its node and records nothing.
TEST_P(EventosPeriodicosTeste, ListaInvalidaRecusadaSemGravar) {
  OutraEmp("OUTRAEMPPGTO", 1, 5, 3);
  OutraEmp("RECEBIMENTO", 1, 5, 3);
  TnConfEventosPeriodicos estab = Config("1 OR 1=1");
  TnConfEventosPeriodicos outra = Config();
  outra.OutraEmpresa = "5) OR (1=1";
  for (const auto& [codigo, c] : {std::pair{"1", estab}, std::pair{"1", outra}, std::pair{"2", outra}}) {
    const std::string texto = Gerar(codigo, c);
    EXPECT_EQ(Ocorrencias(texto, kMsgProblemaEventoPeriodico), 1) << texto;
    EXPECT_NE(texto.find("Intervalo inválido"), std::string::npos) << texto;
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE ESCRITURACAO = 2"), "0;");
}

// R-2010: one transaction per other company and establishment of services
// taken with INSS withheld (GPSORIGEM 3), its key row in the key table's
// order; generating again rectifies the key processed in the environment
// configured at its date, and includes again the one not processed or
// processed in another environment.
TEST_P(EventosPeriodicosTeste, R2010RetificaSoOProcessadoNoAmbiente) {
  OutraEmp("OUTRAEMPPGTO", 1, 5, 3);
  OutraEmp("OUTRAEMPPGTO", 1, 6, 3);
  OutraEmp("OUTRAEMPPGTO", 1, 6, 3, 2);
  OutraEmp("OUTRAEMPPGTO", 1, 7, 5);  // a sports association: not R-2010
  EXPECT_EQ(Gerar("1", Config()), "[ok] Agendando R-2010\n");
  EXPECT_EQ(Transacoes("R-2010"), "1,1,2;1,1,2;");
  EXPECT_EQ(Linhas("SELECT CODIGOOUTEMP, COMPETENCIA, CODIGOESTAB FROM ESOCIALDADOSR2010 ORDER BY "
                   "CODIGOESOCIALTRANSACAO"),
            "5,01/05/2025,1;6,01/05/2025,1;");
  Processar("R-2010");
  // The key of other company 6 was processed in production while the
  // company was configured for restricted production: it does not count.
  Conexao().Executar(
      "UPDATE ESOCIALTRANSACAO SET TIPOAMBIENTE = 1 WHERE CODIGOESOCIALTRANSACAO = (SELECT MAX(D.CODIGOESOCIALTRANSACAO) "
      "FROM ESOCIALDADOSR2010 D WHERE D.CODIGOOUTEMP = 6)");
  Gerar("1", Config());
  EXPECT_EQ(Transacoes("R-2010"), "1,8,2;1,8,2;4,1,2;1,1,2;");
  // Scheduled: status 0.
  TnConfEventosPeriodicos agendadas = Config();
  agendadas.TipoEnvio = 1;
  agendadas.OutraEmpresa = "5";
  Gerar("1", agendadas);
  EXPECT_EQ(Transacoes("R-2010"), "1,8,2;1,8,2;4,1,2;1,1,2;4,0,2;");
}

// R-2020 and R-2030 read the receipts of their origin keyed by establishment
// then other company; R-2040 one transaction per establishment whatever the
// other companies; the other-company list filters them.
TEST_P(EventosPeriodicosTeste, R2020R2030R2040PorOrigem) {
  OutraEmp("RECEBIMENTO", 1, 5, 3);
  OutraEmp("RECEBIMENTO", 1, 6, 5);
  OutraEmp("OUTRAEMPPGTO", 1, 7, 5);
  OutraEmp("OUTRAEMPPGTO", 1, 8, 5);
  Gerar("2", Config());
  Gerar("3", Config());
  TnConfEventosPeriodicos outra = Config();
  outra.OutraEmpresa = "9";
  Gerar("4", outra);
  EXPECT_EQ(Transacoes("R-2040"), "");
  Gerar("4", Config());
  EXPECT_EQ(Linhas("SELECT CODIGOESTAB, COMPETENCIA, CODIGOOUTEMP FROM ESOCIALDADOSR2020"), "1,01/05/2025,5;");
  EXPECT_EQ(Linhas("SELECT CODIGOESTAB, CODIGOOUTEMP FROM ESOCIALDADOSR2030"), "1,6;");
  EXPECT_EQ(Linhas("SELECT COMPETENCIA, CODIGOESTAB FROM ESOCIALDADOSR2040"), "01/05/2025,1;");
}

// R-2050 needs the Funrural computation on establishment 1 of the
// competence (one stored on another establishment does not count), then
// gives one transaction per federal inscription keyed by its lowest establishment.
TEST_P(EventosPeriodicosTeste, R2050UmaPorInscricaoComApuracaoNoEstab1) {
  Estab(3, 2, "55.555.555/0001-55");
  Estab(4, 2, "55.555.555/0001-55");
  for (int estab : {1, 3, 4})
    Semear("TOTALFUNRURALOPERACAOFIS", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESTAB", TnValor(estab)},
                                        {"DATATOTAL", TnValor(TnData::DeAnoMesDia(2025, 5, 1))}});
  Apuracao("PERIODOAPURADOFIS", 3, kTipoImpostoFunrural);
  EXPECT_EQ(Gerar("5", Config()), std::string("[erro] Agendando R-2050\n  [erro] ") + kMsgSemApuracaoFunrural +
                                      "\n  [erro] " + kMsgMenuApuracaoFunrural + "\n");
  Apuracao("PERIODOAPURADOFIS", 1, kTipoImpostoFunrural);
  EXPECT_EQ(Gerar("5", Config("4")), "[ok] Agendando R-2050\n");
  EXPECT_EQ(Linhas("SELECT CODIGOESTAB FROM ESOCIALDADOSR2050"), "3;");
  Gerar("5", Config());
  EXPECT_EQ(Linhas("SELECT CODIGOESTAB FROM ESOCIALDADOSR2050 ORDER BY CODIGOESOCIALTRANSACAO"), "3;1;3;");
}

// R-2060: the construction works first (establishment 0), then the
// establishments whose activity rows hold a value; without establishment 1
// in the filter no works; without the computation nothing.
TEST_P(EventosPeriodicosTeste, R2060ObrasPrimeiroEAtividadesComValor) {
  Estab(2, 2, "12.345.678/0002-76");
  const TnValor marco(TnData::DeAnoMesDia(2025, 5, 1));
  Semear("TOTALCONTPATRONALATIVIDADE", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESTAB", TnValor(1)},
                                        {"DATATOTAL", marco}, {"VLRBASECALCULO", TnValor(100.0)}});
  Semear("TOTALCONTPATRONALATIVIDADE", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESTAB", TnValor(2)},
                                        {"DATATOTAL", marco}});
  Semear("TOTALCONTPATRONALOBRA", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOOBRA", TnValor(77)}, {"DATATOTAL", marco}});
  EXPECT_EQ(Ocorrencias(Gerar("7", Config()), kMsgMenuApuracaoContribuicao), 1);
  Apuracao("PERIODOAPURADOFIS", 1, kTipoImpostoContribuicaoPatronal);
  EXPECT_EQ(Gerar("7", Config("2")), "[ok] Agendando R-2060\n");
  EXPECT_EQ(Transacoes("R-2060"), "");
  Gerar("7", Config());
  EXPECT_EQ(Linhas("SELECT COMPETENCIA, CODIGOESTAB, CODIGOOBRA FROM ESOCIALDADOSR2060 ORDER BY "
                   "CODIGOESOCIALTRANSACAO"),
            "01/05/2025,0,77;01/05/2025,1,0;");
}

// R-2055: the acquisitions of the month per establishment and producer's
// inscription; a processed R-2055 recorded by the person code of one with
// that inscription is rectified; no acquisition, or an establishment
// without CAEPF, records nothing.
TEST_P(EventosPeriodicosTeste, R2055RetificaOGravadoPeloCodigoDaPessoa) {
  EXPECT_EQ(Ocorrencias(Gerar("6", Config()), kMsgSemAquisicaoProducaoRural), 1);
  Pessoa(801, 1, "111.222.333-44");
  Semear("LCTOFISENT", {{"CODIGOEMPRESA", TnValor(1)}, {"CHAVELCTOFISENT", TnValor(5001)},
                        {"CODIGOESTAB", TnValor(1)}, {"DATALCTOFIS", TnValor(TnData::DeAnoMesDia(2025, 5, 5))},
                        {"CODIGOPESSOA", TnValor(801)}});
  Semear("LCTOFISENTFUNRURAL", {{"CODIGOEMPRESA", TnValor(1)}, {"CHAVELCTOFISENT", TnValor(5001)},
                                {"CODIGOESTAB", TnValor(1)},
                                {"DATALCTOFIS", TnValor(TnData::DeAnoMesDia(2025, 5, 5))}});
  EXPECT_EQ(Gerar("6", Config()), "[ok] Agendando R-2055\n");
  EXPECT_EQ(Linhas("SELECT INSCRFEDERAL, COMPETENCIA, CODIGOESTAB FROM ESOCIALDADOSR2055"),
            "111.222.333-44,01/05/2025,1;");
  Conexao().Executar("UPDATE ESOCIALDADOSR2055 SET INSCRFEDERAL = NULL, CODIGOPESSOA = 801");
  Processar("R-2055");
  Gerar("6", Config());
  EXPECT_EQ(Transacoes("R-2055"), "1,8,2;4,1,2;");
  Conexao().Executar("UPDATE ESTAB SET TIPOINSCR = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1");
  EXPECT_EQ(Ocorrencias(Gerar("6", Config()), kMsgEstabSemCAEPF), 1);
}

// R-4010 and R-4020: natural persons (inscription type 1, partners, persons
// abroad without a CNPJ) and legal entities (the others, a fiscal entry's
// withholding of the month), one transaction per inscription on
// establishment 1 whatever the filter; a processed one is rectified.
TEST_P(EventosPeriodicosTeste, R4010R4020PorInscricaoNoEstab1) {
  EXPECT_EQ(Gerar("8", Config()), std::string("[erro] Agendando R-4010\n  [erro] ") +
                                      MsgSemLancamentosReinf("R-4010") + "\n");
  Pessoa(901, 1, "222.333.444-55");
  Pessoa(902, 2, "33.444.555/0001-66");
  Semear("SOCIO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOSOCIO", TnValor(3)}, {"NOMESOCIO", TnValor("Sócio")},
                   {"INSCRFEDERAL", TnValor("444.555.666-77")}});
  Semear("PESSOAEXTERIOR", {{"CODIGOPESSOAEXTERIOR", TnValor(4)}, {"NOMEPESSOA", TnValor("Exterior")},
                            {"INSCRFEDERAL", TnValor("PT-123")}});
  OutroRendimento(101, {{"CODIGOPESSOA", TnValor(901)}});
  OutroRendimento(102, {{"CODIGOPESSOA", TnValor(902)}});
  OutroRendimento(103, {{"CODIGOSOCIO", TnValor(3)}});
  Semear("RENDIMENTOPAGORESIDEXT",
         {{"CODIGOEMPRESA", TnValor(1)}, {"CHAVERENDIMENTOPAGORESIDEXT", TnValor(1)}, {"CODIGOESTAB", TnValor(1)},
          {"DATALCTOFIS", TnValor(TnData::DeAnoMesDia(2025, 5, 10))},
          {"COMPETENCIA", TnValor(TnData::DeAnoMesDia(2025, 5, 10))}, {"CODIGOPESSOAEXTERIOR", TnValor(4)}});
  Pessoa(903, 2, "66.777.888/0001-99");
  Semear("LCTOFISENT", {{"CODIGOEMPRESA", TnValor(1)}, {"CHAVELCTOFISENT", TnValor(6001)},
                        {"CODIGOESTAB", TnValor(1)}, {"DATALCTOFIS", TnValor(TnData::DeAnoMesDia(2025, 5, 2))},
                        {"CODIGOPESSOA", TnValor(903)}});
  Semear("LCTOFISENTRETIDO", {{"CODIGOEMPRESA", TnValor(1)}, {"CHAVELCTOFISENTRETIDO", TnValor(1)},
                              {"CHAVELCTOFISENT", TnValor(6001)}, {"CODIGOESTAB", TnValor(1)},
                              {"DATALCTOFIS", TnValor(TnData::DeAnoMesDia(2025, 5, 27))},
                              {"VALORIRRF", TnValor(15.0)}});
  EXPECT_EQ(Gerar("8", Config("2")), "[ok] Agendando R-4010\n");
  EXPECT_EQ(Gerar("9", Config()), "[ok] Agendando R-4020\n");
  EXPECT_EQ(Linhas("SELECT CODIGOESTAB, COMPETENCIA, INSCRFEDERAL FROM ESOCIALDADOSR4010 ORDER BY "
                   "CODIGOESOCIALTRANSACAO"),
            "1,01/05/2025,222.333.444-55;1,01/05/2025,444.555.666-77;1,01/05/2025,PT-123;");
  EXPECT_EQ(Linhas("SELECT INSCRFEDERAL FROM ESOCIALDADOSR4020 ORDER BY CODIGOESOCIALTRANSACAO"),
            "33.444.555/0001-66;66.777.888/0001-99;");
  Processar("R-4010");
  TnConfEventosPeriodicos socio = Config();
  socio.SocioBeneficiario = "3";
  Gerar("8", socio);
  EXPECT_EQ(Transacoes("R-4010"), "1,8,2;1,8,2;1,8,2;4,1,2;");
  // A third party's CPF names the beneficiary.
  Semear("TERCEIRO", {{"CODIGOTERC", TnValor(61)}, {"NOMETERC", TnValor("Terceiro")},
                      {"CPFTERC", TnValor("222.333.444-55")}});
  TnConfEventosPeriodicos terceiro = Config();
  terceiro.BeneficiarioTerceiro = "61";
  Gerar("8", terceiro);
  EXPECT_EQ(Linhas("SELECT T.OPERACAO, D.INSCRFEDERAL FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSR4010 D ON "
                   "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO "
                   "WHERE T.STATUS = 1 ORDER BY T.CODIGOESOCIALTRANSACAO"),
            "4,444.555.666-77;4,222.333.444-55;");
}

// The series 4000 need the layout 2.1.01 or later: an older one shows only
// the version message (the entries are not looked up).
TEST_P(EventosPeriodicosTeste, Serie4000ExigeLeiaute2101) {
  Conexao().Executar("UPDATE ESOCIALCFG SET VERSAOLEIAUTEREINF = '1.05.01' WHERE CODIGOEMPRESA = 1");
  const char* mensagens[] = {kMsgLeiauteR4010, kMsgLeiauteR4020, kMsgLeiauteR4040, kMsgLeiauteR4080};
  for (int codigo = 8; codigo <= 11; ++codigo)
    EXPECT_EQ(Gerar(std::to_string(codigo), Config()), std::string("[erro] Agendando ") + kEventos[codigo - 1] +
                                                           "\n  [erro] " + mensagens[codigo - 8] + "\n");
}

// R-4040 one transaction for the competence's unidentified payments, R-4080
// one per paying source with IRRF withheld; an empty source gives their error.
TEST_P(EventosPeriodicosTeste, R4040ER4080) {
  for (const char* evento : {"R-4040", "R-4080"})
    EXPECT_EQ(Gerar(evento == std::string("R-4040") ? "10" : "11", Config()),
              std::string("[erro] Agendando ") + evento + "\n  [erro] " + MsgSemLancamentosReinf(evento) + "\n");
  OutroRendimento(11, {});
  OutroRendimento(12, {});
  Pessoa(904, 2, "77.888.999/0001-11");
  Semear("LCTOFISSAI", {{"CODIGOEMPRESA", TnValor(1)}, {"CHAVELCTOFISSAI", TnValor(1)}, {"CODIGOESTAB", TnValor(1)},
                        {"DATALCTOFIS", TnValor(TnData::DeAnoMesDia(2025, 5, 3))}, {"CODIGOPESSOA", TnValor(904)}});
  for (int chave : {1, 2}) {
    if (chave == 2)
      Semear("LCTOFISSAI", {{"CODIGOEMPRESA", TnValor(1)}, {"CHAVELCTOFISSAI", TnValor(2)},
                            {"CODIGOESTAB", TnValor(1)}, {"DATALCTOFIS", TnValor(TnData::DeAnoMesDia(2025, 5, 4))},
                            {"CODIGOPESSOA", TnValor(904)}});
    Semear("LCTOFISSAIRETIDO", {{"CODIGOEMPRESA", TnValor(1)}, {"CHAVELCTOFISSAI", TnValor(chave)},
                                {"CODIGOESTAB", TnValor(1)}, {"DATALCTOFIS", TnValor(TnData::DeAnoMesDia(2025, 5, 3))},
                                {"VALORIRRF", TnValor(chave == 1 ? 10.0 : 0.0)}});
  }
  EXPECT_EQ(Gerar("10", Config()), "[ok] Agendando R-4040\n");
  EXPECT_EQ(Gerar("11", Config()), "[ok] Agendando R-4080\n");
  EXPECT_EQ(Linhas("SELECT CODIGOESTAB, COMPETENCIA FROM ESOCIALDADOSR4040"), "1,01/05/2025;");
  EXPECT_EQ(Linhas("SELECT CODIGOESTAB, INSCRFEDERAL FROM ESOCIALDADOSR4080"), "1,77.888.999/0001-11;");
  Processar("R-4040");
  Gerar("10", Config());
  EXPECT_EQ(Transacoes("R-4040"), "1,8,2;4,1,2;");
}

TAVIREL_NOS_DOIS_MOTORES(EventosPeriodicosTeste);

}  // namespace
}  // namespace nRuvEFDReinfEventosPeriodicosFabrica_U_test
}  // namespace ostrel
