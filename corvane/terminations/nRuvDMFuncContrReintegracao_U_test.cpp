#include "nRuvDMFuncContrReintegracao_U.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <string>
#include <vector>

#include "nRescisaoDemoTeste_U.h"
#include "nRuvDMRescisao_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"

namespace corvane {
namespace nRuvDMFuncContrReintegracao_U_test {

using namespace fw;
using namespace fw::teste;
using namespace bookkeeping;
namespace {

TEST(ReintegracaoMenu, AcoesDaReintegracaoESuaConsulta) {
  ConferirAcoes({{"TnRuvDMFuncContrReintegracao", "02 Funcionários\\060 Rescisões", "Reintegração", 70, true, ""},
                 {"TnRuvDCFuncContrReintegracao", "01 Cadastros\\00 Consultas\\02 Funcionários\\060 Rescisões",
                  "Reintegração", 9, false, ""}});
}

// Daniel Rocha (demo contract 51) is dismissed on 28/02/2025 by the normal
// termination the demo saved through the screen. Two complementary
// terminations follow it here, with a pay item each, a payroll debt of the
// second and the change-log entries of the three.
class ReintegracaoTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    for (int seq : {2, 3}) {
      CopiarLinha("RESCISAO", "CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 1",
                  {{"COMPLEMENTAR", TnValor(seq)}, {"TIPORESCISAO", TnValor(2)}});
      Semear("RESCISAOEVENTO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                                {"COMPLEMENTAR", TnValor(seq)}, {"CODIGOEVENTO", TnValor(1)},
                                {"BASEEVENTO", TnValor(Dec("1"))}, {"REFEREVENTO", TnValor(Dec("1"))},
                                {"VALOREVENTO", TnValor(Dec(seq == 2 ? "150.00" : "75.00"))},
                                {"ORIGEMDADO", TnValor(2)}, {"CODIGOUSUARIO", TnValor(1)},
                                {"DATAHORALCTO", TnValor(TnDataHora::Agora())}});
    }
    // The FGTS debt of the normal termination (kind 3) and of the first complementary one (4).
    for (const auto& [tipo, seq] : {std::pair{3, 1}, std::pair{4, 2}}) {
      Semear("DEBITOFGTS", {{"CODIGOEMPRESA", TnValor(1)}, {"CHAVEDEBITOFGTS", TnValor(9000 + seq)}});
      Semear("DEBITOFGTSFUNC", {{"CODIGOEMPRESA", TnValor(1)}, {"CHAVEDEBITOFGTS", TnValor(9000 + seq)},
                                {"CODIGOFUNCCONTR", TnValor(51)}, {"DATALCTOCTR", TnValor(Data("28/02/2025"))},
                                {"TIPOFGTS", TnValor(tipo)}, {"SEQ", TnValor(seq)}});
    }
    Semear("DEBITOFOLHA", {{"CHAVEDEBITOFOLHA", TnValor(9001)}, {"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                           {"COMPLEMENTAR", TnValor(2)}, {"SITUACAODEBITO", TnValor(1)}});
    // The change log belongs to the transmission's library: written as its triggers would.
    for (int seq : {1, 2, 3}) {
      Conexao().Executar("INSERT INTO RESCISAOHS (SEQHISTORICO, OPERACAO, CODIGOEMPRESA, CODIGOFUNCCONTR, "
                         "COMPLEMENTAR) VALUES (:S, 1, 1, 51, :C)",
                         TnParametros{{"S", 100 + seq}, {"C", seq}});
      OrdemHistorico(100 + seq, "RESCISAOHS");
    }
    OrdemHistorico(200, "FUNCAVISOPREVIOHS");
  }

  void OrdemHistorico(int seq, const char* tabela) {
    Conexao().Executar("INSERT INTO ORDEMHISTORICO (SEQHISTORICO, CODIGOEMPRESA, TABELAHISTORICO) VALUES (:S, 1, :T)",
                       TnParametros{{"S", seq}, {"T", std::string(tabela)}});
  }
  void CopiarLinha(const char* tabela, const std::string& onde, const std::map<std::string, TnValor>& trocas,
                   const char* destino = nullptr) {
    teste::CopiarLinha(Conexao(), tabela, onde, trocas, destino);
  }

  TnDMClientDataSet& AbrirReintegracao() { return Abrir(kClasseFuncContrReintegracao); }

  // What the terminations leave on Daniel's contract: its dismissal date,
  // the termination leave, the FGTS debts, his terminations with their items.
  std::string Efeitos() {
    return "dem=" + Linhas("SELECT DATADEM FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51") +
           " afast=" + Linhas("SELECT DATAAFAST, SEQ, CODIGOSIT FROM AFASTAMENTO WHERE CODIGOFUNCCONTR = 51 "
                              "ORDER BY DATAAFAST, SEQ") +
           " fgts=" + Linhas("SELECT COUNT(*) FROM DEBITOFGTSFUNC F JOIN DEBITOFGTS D ON D.CODIGOEMPRESA = "
                             "F.CODIGOEMPRESA AND D.CHAVEDEBITOFGTS = F.CHAVEDEBITOFGTS WHERE F.CODIGOFUNCCONTR = 51") +
           " rescisoes=" + Linhas("SELECT COMPLEMENTAR, TIPORESCISAO, DATARESC FROM RESCISAO WHERE "
                                  "CODIGOFUNCCONTR = 51 ORDER BY COMPLEMENTAR") +
           " eventos=" + Linhas("SELECT COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO FROM RESCISAOEVENTO WHERE "
                                "CODIGOFUNCCONTR = 51 ORDER BY COMPLEMENTAR, CODIGOEVENTO");
  }
  // The parked terminations and how many items each parked.
  std::string Copias() {
    return Linhas("SELECT COMPLEMENTAR FROM RESCISAOREINT WHERE CODIGOFUNCCONTR = 51 ORDER BY COMPLEMENTAR") + "|" +
           Linhas("SELECT COMPLEMENTAR, COUNT(*) FROM RESCISAOEVENTOREINT WHERE CODIGOFUNCCONTR = 51 "
                  "GROUP BY COMPLEMENTAR ORDER BY COMPLEMENTAR");
  }
  std::string Periodos() {
    return Linhas("SELECT DATAINICIAL, DATAFINAL, SITPERIODO FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 51 "
                  "ORDER BY DATAINICIAL");
  }
  std::string Historico() { return Linhas("SELECT SEQHISTORICO FROM ORDEMHISTORICO ORDER BY SEQHISTORICO"); }
  std::string DebitoFolha() { return Linhas("SELECT COMPLEMENTAR FROM DEBITOFOLHA WHERE CODIGOFUNCCONTR = 51"); }

  static TnParesCampo Chave() { return {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "51"}}; }
};

const TnParesCampo kAnistiaDaniel = {{"CODIGOFUNCCONTR", "51"},
                                     {"TIPOREINTEGRACAO", "2"},
                                     {"DATARETORNO", "01/04/2025"},
                                     {"DATAEFEITO", "28/02/2025"}};

// Reinstating takes the three terminations out with their effects (the
// contract is active again, its termination leave and periods as before the
// dismissal) and keeps the FGTS debts and the payroll debt, no longer tied to
// a termination; deleting the reinstatement brings each back once, with its
// effects and items, and empties the copies.
TEST_P(ReintegracaoTeste, ReintegrarRetiraAsRescisoesEExcluirDevolveCadaUma) {
  const std::string antes = Efeitos();
  ASSERT_NE(antes.find("rescisoes=1,1,28/02/2025;2,2,28/02/2025;3,2,28/02/2025;"), std::string::npos) << antes;
  ASSERT_NE(antes.find("dem=28/02/2025; afast=28/02/2025,10,7; fgts=2; "), std::string::npos) << antes;

  auto& dm = AbrirReintegracao();
  ASSERT_EQ(Erro(dm, [&] {
              Digitar(dm, kAnistiaDaniel);
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT TIPOREINTEGRACAO, ORIGEMDADO, TIPOALTERACAOESOCIAL, PAGAMENTOJUIZO FROM "
                   "FUNCCONTRREINTEGRACAO WHERE CODIGOFUNCCONTR = 51"),
            "2,2,1,0;");
  const std::string reintegrado = Efeitos();
  EXPECT_NE(reintegrado.find("dem=;"), std::string::npos) << reintegrado;
  EXPECT_NE(reintegrado.find("rescisoes= eventos="), std::string::npos) << reintegrado;
  EXPECT_EQ(reintegrado.find("28/02/2025,10,7"), std::string::npos) << reintegrado;  // the termination leave
  EXPECT_NE(reintegrado.find(" fgts=2; "), std::string::npos) << reintegrado;
  EXPECT_EQ(Copias(), "1;2;3;|1,25;2,1;3,1;");
  // The periods closed by the dismissal are open again.
  EXPECT_EQ(Periodos(), "01/06/2021,31/05/2022,2;01/06/2022,31/05/2023,2;01/06/2023,31/05/2024,1;"
                        "01/06/2024,31/05/2025,1;");
  EXPECT_EQ(DebitoFolha(), ";");
  EXPECT_EQ(Historico(), "200;");

  // Edited while the contract has no dismissal date: only its own row changes.
  ASSERT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Edit();
              DigitarCampo(dm, "DATARETORNO", "02/04/2025");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT DATARETORNO, TIPOALTERACAOESOCIAL FROM FUNCCONTRREINTEGRACAO"), "02/04/2025,2;");
  EXPECT_EQ(Copias(), "1;2;3;|1,25;2,1;3,1;");

  ASSERT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, Chave()); }), "");
  EXPECT_EQ(Efeitos(), antes);
  EXPECT_EQ(Copias(), "|");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCCONTRREINTEGRACAO"), "0;");
}

// In the web build the same save moves the terminations exactly once (a
// second run would meet its own copies) and the deletion brings them back.
TEST_P(ReintegracaoTeste, NaVersaoWebUmaVezPorReintegracao) {
  const std::string antes = Efeitos();
  ModosHost(Contexto()).cloud = true;
  ASSERT_TRUE(EhCloud());
  auto& dm = AbrirReintegracao();
  ASSERT_EQ(Erro(dm, [&] {
              Digitar(dm, kAnistiaDaniel);
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Copias(), "1;2;3;|1,25;2,1;3,1;");
  EXPECT_NE(Efeitos().find("rescisoes= eventos="), std::string::npos);
  ASSERT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, Chave()); }), "");
  EXPECT_EQ(Efeitos(), antes);
  EXPECT_EQ(Copias(), "|");
}

// A lawsuit reinstatement paid in court opens the accumulated-income
// registration once the save is committed, modally, its row begun for the
// contract.
TEST_P(ReintegracaoTeste, RendimentosAcumuladosDepoisDoCommit) {
  const TnParesCampo judicial = {{"CODIGOFUNCCONTR", "51"},      {"TIPOREINTEGRACAO", "1"},
                                 {"NUMEROPROCESSO", "12345678901234567890"},
                                 {"PAGAMENTOJUIZO", "1"},        {"DATARETORNO", "01/04/2025"},
                                 {"DATAEFEITO", "28/02/2025"}};
  std::vector<std::string> mostrados;
  InstanciasDM(Contexto()).DefinirApresentador([&](TnDM& dm, bool modal) {
    auto& rendimentos = dynamic_cast<TnDMClientDataSet&>(dm);
    mostrados.push_back(dm.Nome() + (modal ? " modal" : "") +
                        (Conexao().InTransaction(1) ? " em transação" : "") + " contrato=" +
                        rendimentos.nClientDataSet().FieldByName("CODIGOFUNCCONTR").ComoString() +
                        (rendimentos.nClientDataSet().FieldByName("ANOBASE").EhNulo()
                             ? ""
                             : " ano=" + rendimentos.nClientDataSet().FieldByName("ANOBASE").ComoString()));
  });
  auto& dm = AbrirReintegracao();
  ASSERT_EQ(Erro(dm, [&] {
              Digitar(dm, judicial);
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(mostrados, (std::vector<std::string>{"nRuvDMRendRecebAcumRendRecebAcum modal contrato=51"}));
  EXPECT_EQ(Copias(), "1;2;3;|1,25;2,1;3,1;");
  // No accumulated income of the contract: its deletion opens nothing.
  ASSERT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, Chave()); }), "");
  EXPECT_EQ(mostrados.size(), 1u);
  EXPECT_EQ(Copias(), "|");

  // With one, the deletion opens it with its base year.
  ASSERT_EQ(Erro(dm, [&] {
              Digitar(dm, judicial);
              dm.Gravar();
            }),
            "");
  Semear("RENDRECEBACUM", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                           {"ANOBASE", TnValor(Data("01/01/2024"))}, {"SEQ", TnValor(1)}});
  mostrados.clear();
  ASSERT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, Chave()); }), "");
  EXPECT_EQ(mostrados, (std::vector<std::string>{"nRuvDMRendRecebAcumRendRecebAcum modal contrato=51 ano=01/01/2024"}));
}

// A failure part of the way leaves everything as it was, the debts still
// tied to their terminations: the normal termination belongs to a
// collective batch (its module refuses it after the two complementary ones
// went), or a termination to be put back is already there.
TEST_P(ReintegracaoTeste, FalhaNoMeioDeixaTudoComoEstava) {
  const std::string antes = Efeitos();
  Semear("AVISOPREVRESCCOLET", {{"CODIGOEMPRESA", TnValor(1)}, {"LOTEAVPREVRESCCOLET", TnValor(7)},
                                {"DATACADASTRO", TnValor(Data("20/02/2025"))}, {"ORIGEM", TnValor(1)},
                                {"ESTADO", TnValor(1)}, {"DATARESC", TnValor(Data("28/02/2025"))},
                                {"DATAPGTORESC", TnValor(Data("10/03/2025"))}});
  Semear("AVISOPREVRESCCOLETFUNC", {{"CODIGOEMPRESA", TnValor(1)}, {"LOTEAVPREVRESCCOLET", TnValor(7)},
                                    {"CODIGOFUNCCONTR", TnValor(51)}});
  auto& dm = AbrirReintegracao();
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, kAnistiaDaniel);
              dm.Gravar();
            }),
            std::string("CODIGOFUNCCONTR: ") + kMsgErroInserirReintegracao + "\r\n" + kMsgFuncionarioNoLote + "7");
  EXPECT_EQ(Efeitos(), antes);
  EXPECT_EQ(Copias(), "|");
  EXPECT_EQ(DebitoFolha(), "2;");
  EXPECT_EQ(Historico(), "101;102;103;200;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCCONTRREINTEGRACAO"), "0;");
  Esvaziar({"AVISOPREVRESCCOLETFUNC", "AVISOPREVRESCCOLET"});

  ASSERT_EQ(Erro(dm, [&] {
              Digitar(dm, kAnistiaDaniel);
              dm.Gravar();
            }),
            "");
  // A termination of sequence 2 typed meanwhile: the one parked cannot come back.
  CopiarLinha("RESCISAOREINT", "CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 2", {}, "RESCISAO");
  const std::string comIntrusa = Efeitos();
  const std::string erro = Erro(dm, [&] { ExcluirRegistro(dm, Chave()); });
  EXPECT_EQ(erro.rfind(std::string("CODIGOFUNCCONTR: ") + kMsgErroExcluirReintegracao + "\r\n", 0), 0u) << erro;
  EXPECT_EQ(Efeitos(), comIntrusa);
  EXPECT_EQ(Copias(), "1;2;3;|1,25;2,1;3,1;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCCONTRREINTEGRACAO"), "1;");
}

// The checks of a save, in their order, each on its field; the accepted
// rows are only posted, never saved.
TEST_P(ReintegracaoTeste, ChecagensDaGravacao) {
  struct TnCaso {
    const char* nome;
    TnParesCampo campos;
    const char* erro;
  };
  const TnCaso casos[] = {
      {"contract not dismissed (Carla)",
       {{"CODIGOFUNCCONTR", "3"}, {"TIPOREINTEGRACAO", "2"}, {"DATARETORNO", "01/04/2025"},
        {"DATAEFEITO", "01/04/2025"}},
       "CODIGOFUNCCONTR: O funcionário não está Demitido!"},
      {"return before the dismissal",
       {{"CODIGOFUNCCONTR", "51"}, {"TIPOREINTEGRACAO", "2"}, {"DATARETORNO", "27/02/2025"},
        {"DATAEFEITO", "27/02/2025"}},
       "DATARETORNO: A Data de Retorno não pode ser inferior a Data de Demissão!"},
      {"effect after the return",
       {{"CODIGOFUNCCONTR", "51"}, {"TIPOREINTEGRACAO", "2"}, {"DATARETORNO", "01/04/2025"},
        {"DATAEFEITO", "02/04/2025"}},
       "DATAEFEITO: A Data dos Efeitos não pode ser superior a Data de Retorno!"},
      {"lawsuit number of 19 characters",
       {{"CODIGOFUNCCONTR", "51"}, {"TIPOREINTEGRACAO", "1"}, {"NUMEROPROCESSO", "1234567890123456789"},
        {"DATARETORNO", "01/04/2025"}, {"DATAEFEITO", "28/02/2025"}},
       "NUMEROPROCESSO: O Número do Processo é inválido!"},
      {"lawsuit number of 20 characters",
       {{"CODIGOFUNCCONTR", "51"}, {"TIPOREINTEGRACAO", "1"}, {"NUMEROPROCESSO", "12345678901234567890"},
        {"DATARETORNO", "01/04/2025"}, {"DATAEFEITO", "28/02/2025"}},
       ""},
      {"amnesty law of 4 characters",
       {{"CODIGOFUNCCONTR", "51"}, {"TIPOREINTEGRACAO", "2"}, {"LEIANISTIA", "1234"}, {"DATARETORNO", "01/04/2025"},
        {"DATAEFEITO", "28/02/2025"}},
       "LEIANISTIA: O número da Lei da Anistia deve possuir de 5 a 13 caracteres. Revise."},
      {"amnesty law of 5 characters",
       {{"CODIGOFUNCCONTR", "51"}, {"TIPOREINTEGRACAO", "2"}, {"LEIANISTIA", "12345"}, {"DATARETORNO", "01/04/2025"},
        {"DATAEFEITO", "28/02/2025"}},
       ""},
      {"amnesty without law", kAnistiaDaniel, ""},
      {"effect the day before the termination",
       {{"CODIGOFUNCCONTR", "51"}, {"TIPOREINTEGRACAO", "2"}, {"DATARETORNO", "01/04/2025"},
        {"DATAEFEITO", "27/02/2025"}},
       "DATAEFEITO: Data de Efeito deve ser igual ou anterior a Data de Retorno e posterior a Data da Rescisão."},
  };
  auto& dm = AbrirReintegracao();
  for (const TnCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, c.campos); }), c.erro);
    dm.Cancelar();
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCCONTRREINTEGRACAO"), "0;");
}

// Under the simplified layout the kinds 3 to 5 belong to companies of legal
// nature group 1 (public administration).
TEST_P(ReintegracaoTeste, TipoDaReintegracaoPelaNaturezaJuridica) {
  EXPECT_EQ(PegarGrupoNatJur("1031"), 1);
  EXPECT_EQ(PegarGrupoNatJur(" 2062"), 2);
  EXPECT_EQ(PegarGrupoNatJur(""), 0);
  if (!TneSocialUtil::EhLeiauteSimplicado01_00_00(1))
    Conexao().Executar("UPDATE ESOCIALCFG SET VERSAOLEIAUTEESOCIAL = 'S_01_00_00' WHERE CODIGOEMPRESA = 1");
  const std::pair<const char*, const char*> casos[] = {
      {"2062", "O Tipo de reintegração é inválido para a natureza jurídica dessa empresa!"}, {"1031", ""}};
  auto& dm = AbrirReintegracao();
  for (const auto& [natureza, erro] : casos) {
    SCOPED_TRACE(natureza);
    Conexao().Executar("UPDATE ESOCIALCFG SET NATJURIDICA = :N WHERE CODIGOEMPRESA = 1",
                       TnParametros{{"N", std::string(natureza)}});
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, {{"CODIGOFUNCCONTR", "51"}, {"TIPOREINTEGRACAO", "3"}, {"DATARETORNO", "01/04/2025"},
                             {"DATAEFEITO", "28/02/2025"}});
              }),
              erro);
    dm.Cancelar();
  }
}

// The copy statements are kept by name, by the columns the copies share with
// their tables; the items put back carry the user who put them back.
TEST_P(ReintegracaoTeste, ComandosDeCopiaPorNome) {
  for (const char* nome : {kSQLInsRescisaoReint, kSQLInsRescisaoEventoReint, kSQLInsRescisaoRateioReint,
                           kSQLInsCalculoProfReint, kSQLInsRescisao, kSQLInsRescisaoEvento, kSQLInsRescisaoRateio,
                           kSQLInsCalculoProf}) {
    SCOPED_TRACE(nome);
    EXPECT_TRUE(ExisteSQLNomeado(nome));
  }
}

TAVIREL_NOS_DOIS_MOTORES(ReintegracaoTeste);

}  // namespace
}  // namespace nRuvDMFuncContrReintegracao_U_test
}  // namespace corvane
