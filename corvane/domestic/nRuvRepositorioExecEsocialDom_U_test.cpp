#include "nRuvRepositorioExecEsocialDom_U.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "nRuvCursoresDomesticas_U.h"
#include "nRuvDMCfgESocialDom_U.h"
#include "platform/bookkeeping/nCofreLocal_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvRepositorioExecEsocialDom_U_test {

using namespace fw;
namespace {

constexpr int kEmpresaLogin = 71;

// Control rows of company 1 in March 2025, each in its own status.
class ExecEsocialDomTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"EXECESOCIALDOM", "CFGESOCIALDOM", "OUTORGADO", "CERTIFICADOOUTORGA"});
  }
  void Linha(int codigo, int status, int codigoApi = 0, int contrato = 0) {
    Semear("EXECESOCIALDOM", {{"CODEXECESOCIALDOM", TnValor(codigo)},
                              {"CODIGOEMPRESA", TnValor(1)},
                              {"COMPETENCIA", TnValor(TnDataHora(TnData::DeAnoMesDia(2025, 3, 1)))},
                              {"CODIGOFUNCCONTR", TnValor(contrato)},
                              {"TIPOAPURACAO", TnValor(40)},
                              {"EVENTOESOCIAL", TnValor(std::string(contrato ? "1200" : "1299"))},
                              {"STATUS", TnValor(status)},
                              {"OBSERVACAO", TnValor(std::string("anterior"))},
                              {"CODIGOAPI", TnValor(codigoApi)}});
  }
  std::string Linhas(int codigo) {
    return fw::teste::TnTesteModulo::Linhas(
        "SELECT STATUS, CODIGOAPI, OBSERVACAO FROM EXECESOCIALDOM WHERE CODEXECESOCIALDOM = " + std::to_string(codigo));
  }
  using fw::teste::TnTesteModulo::Linhas;
};

TEST_P(ExecEsocialDomTeste, TheQueueCodeSetsProcessingWhateverTheStatus) {
  for (int status : {0, 2, 3}) Linha(10 + status, status);
  auto repo = TnRuvRepositorioExecEsocialDom::New();
  for (int status : {0, 2, 3}) {
    SCOPED_TRACE(status);
    EXPECT_TRUE(repo->AtualizarCodigoApiDomesticas(10 + status, 500 + status));
    EXPECT_EQ(Linhas(10 + status), "1," + std::to_string(500 + status) + ",anterior;");
  }
  // The status fetch of one queue code answers true for all its entries.
  EXPECT_TRUE(repo->AtualizarStatusDomesticas(500, 3));
  ExecutarSQLDireto("UPDATE EXECESOCIALDOM SET CODIGOAPI = 777");
  EXPECT_TRUE(repo->AtualizarStatusDomesticas(777, 4));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EXECESOCIALDOM WHERE STATUS = 4"), "3;");
}

TEST_P(ExecEsocialDomTeste, ObservationsAreStampedClearedAndConcludedByHand) {
  Linha(20, 2);
  auto repo = TnRuvRepositorioExecEsocialDom::New();
  const TnDataHora antes = TnDataHora::Agora();
  EXPECT_TRUE(repo->AtualizarMensagemDomesticas(20, "Na fila"));
  EXPECT_EQ(Linhas(20), "2,0,Na fila;");
  EXPECT_GE(PegarValorCampo("EXECESOCIALDOM", "DTHROBSERVACAO", "CODEXECESOCIALDOM = 20").ComoDataHora().Data(),
            antes.Data());
  EXPECT_TRUE(repo->AtualizaObservacao(20));
  EXPECT_EQ(Linhas("SELECT OBSERVACAO, DTHROBSERVACAO FROM EXECESOCIALDOM WHERE CODEXECESOCIALDOM = 20"), ",;");
  EXPECT_TRUE(repo->AtualizarReagendarDomesticas(20, 1, 0));
  EXPECT_EQ(Linhas(20), "0,0,;");
  EXPECT_TRUE(repo->AtualizarConcluidoIntervencaoDomesticas(20, 1, "Concluído com Intervenção: ok", antes, 3));
  EXPECT_EQ(Linhas(20), "3,0,Concluído com Intervenção: ok;");
  // Another company's code is not this row.
  EXPECT_FALSE(repo->AtualizarReagendarDomesticas(20, 2, 0));
}

TEST_P(ExecEsocialDomTeste, NullParametersAreRefusedNamingEachAndLeaveTheRow) {
  Linha(30, 2);
  auto repo = TnRuvRepositorioExecEsocialDom::New();
  struct Caso {
    const char* nome;
    std::function<bool()> operacao;
    const char* mensagem;
  };
  const TnDataHora agora = TnDataHora::Agora();
  const std::vector<Caso> casos = {
      {"concluding without observation and date",
       [&] { return repo->AtualizarConcluidoIntervencaoDomesticas(30, 1, std::nullopt, std::nullopt, 3); },
       "Estes parâmetros não podem ser nulos. [\rPOBSERVACAO\rPDTHROBSERVACAO]"},
      {"concluding without anything",
       [&] {
         return repo->AtualizarConcluidoIntervencaoDomesticas(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                                              std::nullopt);
       },
       "Estes parâmetros não podem ser nulos. [\rPCODEXECESOCIALDOM\rPCODIGOEMPRESA\rPSTATUS\rPOBSERVACAO"
       "\rPDTHROBSERVACAO]"},
      {"concluding without company",
       [&] { return repo->AtualizarConcluidoIntervencaoDomesticas(30, std::nullopt, "x", agora, 3); },
       "Estes parâmetros não podem ser nulos. [\rPCODIGOEMPRESA]"},
      {"rescheduling without status", [&] { return repo->AtualizarReagendarDomesticas(30, 1, std::nullopt); },
       "Estes parâmetros não podem ser nulos. [\rPSTATUS]"},
      {"rescheduling without code and company",
       [&] { return repo->AtualizarReagendarDomesticas(std::nullopt, std::nullopt, 0); },
       "Estes parâmetros não podem ser nulos. [\rPCODEXECESOCIALDOM\rPCODIGOEMPRESA]"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    try {
      c.operacao();
      ADD_FAILURE() << "accepted a null parameter";
    } catch (const EnSQLDataSetMap& e) {
      EXPECT_STREQ(e.what(), c.mensagem);
    }
    EXPECT_EQ(Linhas(30), "2,0,anterior;");
  }
}

TEST_P(ExecEsocialDomTeste, AMissingCodeAnswersFalseAndTheRepositoryFreesItsWriters) {
  const int vivos = TnRuvEscritoresDomesticasVivos::Vivos();
  {
    auto repo = TnRuvRepositorioExecEsocialDom::New();
    const TnDataHora agora = TnDataHora::Agora();
    EXPECT_FALSE(repo->AtualizarCodigoApiDomesticas(99, 1));
    EXPECT_FALSE(repo->AtualizarMensagemDomesticas(99, "x"));
    EXPECT_FALSE(repo->AtualizarConcluidoIntervencaoDomesticas(99, 1, "x", agora, 3));
    EXPECT_FALSE(repo->AtualizarReagendarDomesticas(99, 1, 0));
    EXPECT_FALSE(repo->AtualizarStatusDomesticas(99, 3));
    EXPECT_FALSE(repo->AtualizaObservacao(99));
    EXPECT_TRUE(repo->InserirDomesticas(99, 1, TnDataHora(TnData::DeAnoMesDia(2025, 3, 1)), 0, "", 40, "1299", 0,
                                        std::nullopt, "", 0));
    // A second call reuses the writer.
    EXPECT_FALSE(repo->AtualizarCodigoApiDomesticas(98, 1));
    EXPECT_EQ(TnRuvEscritoresDomesticasVivos::Vivos(), vivos + 7);
  }
  EXPECT_EQ(TnRuvEscritoresDomesticasVivos::Vivos(), vivos);
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, NOMEFUNC, TIPOAPURACAO, EVENTOESOCIAL, STATUS, "
                   "DTHROBSERVACAO, CODIGOAPI FROM EXECESOCIALDOM"),
            "1,0,,40,1299,0,,0;");
}

TEST_P(ExecEsocialDomTeste, ABlankFilterReadsAndCountsEveryRow) {
  const int status[] = {0, 3, 4, 4, 9};
  for (int i = 0; i < 5; ++i) Linha(40 + i, status[i], 0, i);
  std::vector<int> codigos;
  auto todos = TnRuvCursorDomesticasSelecionado::New("   ");
  for (auto& l : *todos) codigos.push_back(l.Registro().FCodExecEsocialDom);
  EXPECT_EQ(codigos.size(), 5u);
  EXPECT_EQ(TnRuvCursorControleDomesticas::New("  ")->RecordCount(), 5);
  EXPECT_EQ(TnRuvCursorDomesticasSelecionado::GetSql(" "),
            "SELECT EX.CODIGOFUNCCONTR, EX.COMPETENCIA, EX.TIPOAPURACAO, EX.EVENTOESOCIAL, EX.CODEXECESOCIALDOM FROM "
            "EXECESOCIALDOM EX ");
  std::set<std::string> cards;
  auto contagem = TnRuvCursorContarCardsDomesticas::New(" ");
  for (auto& c : *contagem)
    cards.insert((c.STATUS->EhNulo() ? std::string("(nulo)") : c.STATUS->ComoString()) + "=" + c.QTD->ComoString());
  EXPECT_EQ(cards, (std::set<std::string>{"(nulo)=1", "Agendados=1", "Sucesso=3"}))
      << "no row for a label without rows";
  // A filter reaches every statement.
  EXPECT_EQ(TnRuvCursorContarCardsDomesticas::New("EX.STATUS = 4")->RecordCount(), 1);
  auto selecionados = TnRuvCursorDomesticasSelecionado::New("EX.CODEXECESOCIALDOM = 41");
  ASSERT_EQ(selecionados->RecordCount(), 1);
  const TTrabalhadorDomesticaSelecionado r = selecionados->Dados().Registro();
  EXPECT_EQ(r.FCodigoFuncContr, 1);
  EXPECT_EQ(r.FCompetencia.Data(), TnData::DeAnoMesDia(2025, 3, 1));
  EXPECT_EQ(r.FEventoESocial, "1200");
  EXPECT_EQ(r.FTipoApuracao, "40");
  auto controle = TnRuvCursorControleDomesticas::New("CODEXECESOCIALDOM IS NOT NULL AND STATUS = 3");
  ASSERT_EQ(controle->RecordCount(), 1);
  EXPECT_FALSE(controle->Dados().NOMEEMPRESA->ComoString().empty());
  EXPECT_EQ(controle->Cursor().FieldByName("SELECIONADO").ComoInteger(), 0);
  ASSERT_NE(controle->Dados().CODIGOAPI, nullptr) << "the status query asks for the row's queue code";
}

TEST_P(ExecEsocialDomTeste, TheLoginTakesTheCertificateOrTheCPFAndPassword) {
  Semear("ESTAB", {{"CODIGOEMPRESA", TnValor(std::int16_t{kEmpresaLogin})},
                   {"CODIGOESTAB", TnValor(std::int16_t{1})},
                   {"INSCRFEDERAL", TnValor(std::string("11.222.333/0001-81"))}});
  Semear("CERTIFICADOOUTORGA", {{"CODIGOCERTIFICADOOUTORGA", TnValor(5)},
                                {"INSCRFEDERAL", TnValor(std::string("44.555.666/0001-99"))}});
  Semear("OUTORGADO", {{"CODIGOEMPRESA", TnValor(std::int16_t{kEmpresaLogin})},
                       {"CODIGOCERTIFICADOOUTORGA", TnValor(5)},
                       {"INICIOVIGENCIA", TnValor(TnData::DeAnoMesDia(2024, 1, 1))}});
  auto cfg = [&](const char* certificado, const char* senha) {
    ExecutarSQLDireto("DELETE FROM CFGESOCIALDOM");
    Semear("CFGESOCIALDOM",
           {{"CODIGOCFGESOCIALDOM", TnValor(1)},
            {"CODIGOEMPRESA", TnValor(std::int16_t{kEmpresaLogin})},
            {"CPF", TnValor(std::string("123.456.789-09"))},
            {"SENHAEGOV", TnValor(bookkeeping::TnCofreLocal::Cifrar(senha, ContextoSenhaEGov(kEmpresaLogin)))},
            {"USACERTIFDIGITAL", TnValor(std::string(certificado))},
            {"USAPROCURACAO", TnValor(std::string("0"))}});
  };
  auto outorga = [&](const char* usa) {
    ExecutarSQLDireto("DELETE FROM ESOCIALCFG WHERE CODIGOEMPRESA = " + std::to_string(kEmpresaLogin));
    // An older configuration says the opposite: the latest one counts.
    for (auto [ano, valor] : {std::pair{2020, std::string(usa) == "1" ? "0" : "1"}, std::pair{2024, usa}})
      Semear("ESOCIALCFG", {{"CODIGOEMPRESA", TnValor(std::int16_t{kEmpresaLogin})},
                            {"DATAINICIAL", TnValor(TnData::DeAnoMesDia(ano, 1, 1))},
                            {"UTILIZAROUTORGA", TnValor(std::string(valor))},
                            {"VERSAOLEIAUTEESOCIAL", TnValor(std::string("S_01_03_00"))}});
  };
  struct Caso {
    const char* nome;
    const char* certificado;
    const char* usaOutorga;
    const char* inscricaoCertificado;
    const char* inscricao;
    const char* senha;
  };
  const Caso casos[] = {
      {"certificate under a power of attorney", "1", "1", "44555666/000199", "", ""},
      {"certificate without power of attorney", "1", "0", "11222333/000181", "", ""},
      {"CPF and password", "0", "1", "", "12345678909", "s3nh@-gov"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    cfg(c.certificado, "s3nh@-gov");
    outorga(c.usaOutorga);
    TnRuvCursorTrabalhadorDomesticaLogin cursor(kEmpresaLogin);
    EXPECT_EQ(cursor.RecordCount(), 1);
    const TModelLogin login = cursor.GetLogin();
    EXPECT_EQ(login.inscricaoFederalCertificado, c.inscricaoCertificado);
    EXPECT_EQ(login.inscricaoFederal, c.inscricao);
    EXPECT_EQ(login.senha, c.senha);
  }
  // Without the company's configuration the login is empty.
  ExecutarSQLDireto("DELETE FROM CFGESOCIALDOM");
  TnRuvCursorTrabalhadorDomesticaLogin vazio(kEmpresaLogin);
  EXPECT_TRUE(vazio.IsEmpty());
  const TModelLogin nada = vazio.GetLogin();
  EXPECT_EQ(nada.inscricaoFederal + nada.inscricaoFederalCertificado + nada.senha, "");
  EXPECT_EQ(TnRuvCursorTrabalhadorDomesticaLogin::RemoverPontuacao("12.345.678/0001-90"), "12345678/000190");
}

TAVIREL_NOS_DOIS_MOTORES(ExecEsocialDomTeste);

}  // namespace
}  // namespace nRuvRepositorioExecEsocialDom_U_test
}  // namespace corvane
