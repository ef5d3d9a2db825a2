#include "nRuvDMFuncProcessoTrabTrib_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/esocial/import/nRuvDPAreaTrabalhoeSocialWidget_U.h"
#include "nRuvDMFuncProcessoTrabTribCompet_U.h"
#include "platform/bookkeeping/nCamadaESocialReal_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncProcessoTrabTrib_U_test {

using namespace fw;
namespace {

constexpr const char* kCPFAna = "123.456.789-09";
constexpr const char* kProcessoDemo = "00012349520245020001";

class RuvDMFuncProcessoTrabTribTeste : public fw::teste::TnTesteModulo {
 protected:
  // Each value typed as a person types it, on the row being edited.
  static void Digitando(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
  }
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  TnRuvDMFuncProcessoTrabTrib& Pagamentos() { return Abrir<TnRuvDMFuncProcessoTrabTrib>(kClasseTribProcTrab); }
  // "" saved, else "FIELD: message".
  std::string NovoPagamento(const std::string& processo, const std::string& data) {
    auto& dm = Pagamentos();
    return Erro(dm, [&] {
      dm.nClientDataSet().Append();
      Digitando(dm, {{"NRPROCTRAB", processo}, {"DATAPGTO", data}});
      dm.Gravar();
    });
  }
};

TEST_P(RuvDMFuncProcessoTrabTribTeste, FatosDasClasses) {
  using D = TnDireitoClasse;
  const TnFatosEsperados fatos[] = {
      {kClasseTribProcTrab, "01 Cadastros", "Cadastro de Processo Trabalhista - Informações de Tributos", 0, D::Proprio, 1,
       kChavePagamentoTrib},
      {"TnRuvDMFuncProcessoTrabTribCPF", "01 Cadastros", "Identificação do Trabalhador", 0, D::EmprestadoDe, 1,
       kChaveTrabalhadorTrib},
      {"TnRuvDMFuncProcessoTrabTribCompet", "01 Cadastros", "Tributos Decorrentes de Processo Trabalhista Competência", 0,
       D::EmprestadoDe, 1, kChaveCompetenciaTrib},
      {"TnRuvDMFuncProcessoTrabTribCR", "01 Cadastros", "Códigos de Receita por Recolhimento", 0, D::EmprestadoDe, 1,
       "CODIGOEMPRESA;NRPROCTRAB;IDESEQTRAB;DATAPGTO;CPFTRAB;COMPETENCIA;CODIGORECEITA"},
      {"TnRuvDCFuncProcessoTrabTrib", "00 Consulta", "Informações de Tributos", 0, D::NaoControlado, 2,
       kChavePagamentoTrib},
      {"TnRuvDCFuncProcessoTrabTribCPF", "00 Consulta", "Identificação do Trabalhador", 0, D::NaoControlado, 2,
       kChaveTrabalhadorTrib},
      {"TnRuvDCFuncProcessoTrabTribCompet", "00 Consultas", "Tributos Decorrentes de Processo Trabalhista Competência",
       0, D::NaoControlado, 2, kChaveCompetenciaTrib},
      {"TnRuvDCFuncProcessoTrabTribCR", "00 Consultas", "Códigos de Receita por Recolhimento", 0, D::NaoControlado, 2,
       "CODIGOEMPRESA;NRPROCTRAB;IDESEQTRAB;DATAPGTO;CPFTRAB;COMPETENCIA;CODIGORECEITA"},
  };
  for (const auto& f : fatos) ConferirFatos(f);
  EXPECT_EQ(Pagamentos().FatosClasse()->direitoDe, "");
  EXPECT_EQ(Abrir("TnRuvDMFuncProcessoTrabTribCPF").FatosClasse()->direitoDe, kClasseTribProcTrab);
}

// Months are compared by their first day: a payment in the sentence's month
// goes whatever the day, one in the month before does not.
TEST_P(RuvDMFuncProcessoTrabTribTeste, PagamentoNaoAntesDaSentenca) {
  Esvaziar({"FUNCPROCESSOTRABTRIB"});
  const std::string recusada = std::string("DATAPGTO: ") + kMsgCompetenciaPagamento;
  struct Caso {
    const char* data;
    std::string erro;
  };
  const Caso casos[] = {{"02/2025", recusada}, {"03/2025", ""}, {"04/2025", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.data);
    EXPECT_EQ(NovoPagamento(kProcessoDemo, c.data), c.erro);
  }
  // A conciliation after the payment's month refuses it too.
  ExecutarSQLDireto("UPDATE ESOCIALPROCTRAB SET DTCCP = :D WHERE NRPROCTRAB = :N",
                    {{"D", TnValor(TnData::DeAnoMesDia(2025, 6, 1))}, {"N", TnValor(kProcessoDemo)}});
  EXPECT_EQ(NovoPagamento(kProcessoDemo, "05/2025"), recusada);
  EXPECT_EQ(NovoPagamento(kProcessoDemo, "06/2025"), "");
}

// A lawsuit whose sentence comes before the phasing date is told and saved,
// with the eSocial action off; picking the number brings the sequence.
TEST_P(RuvDMFuncProcessoTrabTribTeste, FaseamentoESequencia) {
  Semear("ESOCIALPROCTRAB", {{"CODIGOEMPRESA", TnValor(1)},
                             {"NRPROCTRAB", TnValor("00000019520235020001")},
                             {"CPFTRAB", TnValor(kCPFAna)},
                             {"IDESEQTRAB", TnValor(1)},
                             {"ORIGEMPROCTRAB", TnValor(1)},
                             {"DTSENT", TnValor(TnData::DeAnoMesDia(2023, 6, 30))},
                             {"UFVARA", TnValor("SP")},
                             {"CODMUNIC", TnValor(1)},
                             {"IDVARA", TnValor("1")}});
  auto& dm = Pagamentos();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "NRPROCTRAB", "00000019520235020001");
  EXPECT_EQ(ds.FieldByName("IDESEQTRAB").ComoInteger(), 1);
  // A sequence the lawsuit lacks gives way to its first one.
  DigitarCampo(dm, "IDESEQTRAB", "2");
  DigitarCampo(dm, "NRPROCTRAB", "00000019520235020001");
  EXPECT_EQ(ds.FieldByName("IDESEQTRAB").ComoInteger(), 1);
  DigitarCampo(dm, "NRPROCTRAB", "");
  EXPECT_TRUE(ds.FieldByName("IDESEQTRAB").EhNulo());
  DigitarCampo(dm, "NRPROCTRAB", "00000019520235020001");
  DigitarCampo(dm, "DATAPGTO", "07/2023");
  auto& roteiro = Responder({"Ok"});
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto,
            "Processos trabalhistas cadastrados com data de sentença anterior a 01/10/2023 não serão gerados para o "
            "eSocial.");
  EXPECT_FALSE(dm.AcaoGerarTransacaoHabilitada());
  ASSERT_TRUE(ds.Locate("NRPROCTRAB", TnValores{TnValor(kProcessoDemo)}));
  EXPECT_TRUE(dm.AcaoGerarTransacaoHabilitada());
  EXPECT_EQ(Linhas("SELECT ORIGEMDADO, IDESEQTRAB FROM FUNCPROCESSOTRABTRIB WHERE NRPROCTRAB = '00000019520235020001'"),
            "2,1;");
}

// Saving the demo payment records one S-2501, keyed by the process, its
// sequence and the payment date.
TEST_P(RuvDMFuncProcessoTrabTribTeste, GravarRegistraTransacaoS2501) {
  bookkeeping::InstalarCamadaESocialReal(Contexto());
  Esvaziar({"ESOCIALDADOSS2501", "ESOCIALTRANSACAO"});
  auto& dm = Pagamentos();
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("NRPROCTRAB", TnValores{TnValor(kProcessoDemo)}));
  DigitarCampo(dm, "OBS", "Parcela única, paga em 20/03/2025.");
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT T.EVENTO, D.NRPROCTRAB, D.IDESEQTRAB, D.DATAPGTO FROM ESOCIALTRANSACAO T JOIN "
                   "ESOCIALDADOSS2501 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
                   "D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO"),
            std::string("S-2501,") + kProcessoDemo + ",1,01/03/2025;");
}

// The duplication process is not installed here: the button opens nothing.
TEST_P(RuvDMFuncProcessoTrabTribTeste, DuplicarTabelaSemProcesso) {
  auto& dm = Pagamentos();
  TnAction* acao = dm.ActionsDataSet().FindAction(std::string("act") + kAcaoDuplicarTabela);
  ASSERT_NE(acao, nullptr);
  EXPECT_EQ(acao->Caption(), "Duplicar Tabela");
  EXPECT_EQ(acao->Categoria(), kCategoriaAcoesProcesso);
  EXPECT_EQ(acao->ImageIndex(), 124);
  EXPECT_EQ(ClasseCSSAcao(*acao), "btn-grid-green");
  EXPECT_EQ(Erro([&] { acao->Execute(); }), "");
  EXPECT_FALSE(RetirarPedidoProcesso(dm).has_value());
}

// From 12/2008 on; on S-1.2 or later the IRRF bases are hidden and kept as 0.
TEST_P(RuvDMFuncProcessoTrabTribTeste, CompetenciaDesde122008) {
  auto& dm = Abrir<TnRuvDMFuncProcessoTrabTribCompet>("TnRuvDMFuncProcessoTrabTribCompet");
  struct Caso {
    const char* competencia;
    std::string erro;
  };
  const Caso casos[] = {{"11/2008", std::string("COMPETENCIA: ") + kMsgCompetenciaMinima}, {"12/2008", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.competencia);
    EXPECT_EQ(Erro(dm,
                   [&] {
                     dm.nClientDataSet().Append();
                     EXPECT_FALSE(dm.EstadoCampo("VRRENDIRRF").visible);
                     Digitando(dm, {{"CODIGOEMPRESA", "1"},
                                  {"NRPROCTRAB", kProcessoDemo},
                                  {"IDESEQTRAB", "1"},
                                  {"DATAPGTO", "03/2025"},
                                  {"CPFTRAB", kCPFAna},
                                  {"COMPETENCIA", c.competencia},
                                  {"VRBCCPMENSAL", "1000,00"},
                                  {"VRBCCP13", "0,00"},
                                  {"VRRENDIRRF", "500,00"}});
                     dm.Gravar();
                   }),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT VRRENDIRRF, VRRENDIRRF13, ORIGEMDADO FROM FUNCPROCESSOTRABTRIBCOMPET WHERE COMPETENCIA = "
                   "'2008-12-01'"),
            "0.00,0.00,2;");
}

// A revenue code's value is its fixed rate, forced.
TEST_P(RuvDMFuncProcessoTrabTribTeste, ValorDoCodigoDeReceita) {
  Semear("ESOCIALCODRECEITARECLAMAT",
         {{"CODIGORECEITA", TnValor(108251)}, {"DESCRICAO", TnValor("Contribuição de teste")}, {"ALIQUOTA", TnValor("20")}});
  auto& dm = Abrir("TnRuvDMFuncProcessoTrabTribCR");
  auto& ds = dm.nClientDataSet();
  ds.Append();
  Digitando(dm, {{"CODIGOEMPRESA", "1"}, {"NRPROCTRAB", kProcessoDemo}, {"IDESEQTRAB", "1"}, {"DATAPGTO", "03/2025"},
                 {"CPFTRAB", kCPFAna}, {"COMPETENCIA", "02/2025"}, {"CODIGORECEITA", "108251"}});
  EXPECT_EQ(ds.FieldByName("VALORCR").ComoDecimal(), TnDecimal::DeTexto("20"));
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT VALORCR, ORIGEMDADO FROM FUNCPROCESSOTRABTRIBCR WHERE CODIGORECEITA = 108251"), "20.00,2;");
}

// The eSocial work area's lawsuit items open the payment and IRRF screens.
TEST_P(RuvDMFuncProcessoTrabTribTeste, AreaDeTrabalhoAbreOsCadastros) {
  auto& area = Abrir<TnRuvDPAreaTrabalhoeSocialWidget>("TnRuvDPAreaTrabalhoeSocialWidget");
  EXPECT_EQ(area.AbrirItem({"Processo Trabalhista", "Informações de Tributos"}).NomeClasse(), kClasseTribProcTrab);
  EXPECT_EQ(area.AbrirItem({"Processo Trabalhista", "Informações de IRRF"}).NomeClasse(), kClasseIRRFProcTrab);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncProcessoTrabTribTeste);

}  // namespace
}  // namespace nRuvDMFuncProcessoTrabTrib_U_test
}  // namespace corvane
