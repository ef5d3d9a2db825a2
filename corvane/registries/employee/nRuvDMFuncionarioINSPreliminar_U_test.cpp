#include <string>
#include <vector>

#include "nFuncionarioINSTeste_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nTabelasTransacaoTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane::teste {
namespace nRuvDMFuncionarioINSPreliminar_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;
using namespace bookkeeping::teste;

namespace {

using namespace fw;
using namespace fw::teste;

// The demo's preliminary admission: Elisa, contract 90, admitted on 01/04/2026.
constexpr const char* kCPFElisa = "456.123.789-55";
using Tela = TnPreliminarFuncionarioCompleto;
const std::string kErroMesmosDados = std::string("DATANASC: ") + Tela::kMsgMesmosDadosPreliminar;

class RuvDMFuncionarioINSPreliminarTeste : public TnFuncionarioINSTeste {
 protected:
  void SetUp() override {
    GarantirTabelasTransacao();  // the preliminary admission's transactions
    TnFuncionarioINSTeste::SetUp();
  }
  // Salary amounts typed, not taken from a salary table.
  void SemTabelaSalarial() { Contexto().SetarValorExternalVar("gUtilEstrutSal", "0"); }
  // Types into the row being inserted, as a person does, leaving it unposted:
  // the import and the check are looked at before the save.
  static void Teclar(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    for (const auto& par : campos) DigitarCampo(dm, par.first, par.second);
  }
  // The field's text; "" for null.
  static std::string Valor(TnDMClientDataSet& dm, const char* campo) {
    return dm.nClientDataSet().FieldByName(campo).EhNulo() ? "" : dm.nClientDataSet().FieldByName(campo).ComoString();
  }
  // The company's eSocial layout from 2024 on.
  void Leiaute(const char* versao) {
    ExecutarSQLDireto("UPDATE ESOCIALCFG SET VERSAOLEIAUTEESOCIAL = :V WHERE CODIGOEMPRESA = 1",
                      {{"V", std::string(versao)}});
    eSocialRuv(Contexto()).Recarregar();
  }
  // Elisa's preliminary admission sent and processed, on that layout.
  void EnviarPreliminar(std::int64_t transacao, int versaoLeiaute) {
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", kEmpresaDemo}, {"CODIGOESOCIALTRANSACAO", transacao},
                                {"EVENTO", std::string("S-2190")}, {"STATUS", kStatusProcessado},
                                {"RECIBO", std::string("1.1.000000000000000") + std::to_string(transacao)},
                                {"VERSAOLEIAUTEESOCIAL", versaoLeiaute}, {"OPERACAO", 1}});
    Semear("ESOCIALDADOSS2190", {{"CODIGOEMPRESA", kEmpresaDemo}, {"CODIGOESOCIALTRANSACAO", transacao},
                                 {"CPFFUNC", std::string(kCPFElisa)}, {"DATAADM", Data("01/04/2026")},
                                 {"MATRICULAESOCIAL", std::string("DEMO0090")}, {"CODIGOFUNCCONTR", 90}});
  }
  // A new row with Elisa's preliminary admission taken over.
  TnRuvDMFuncionarioINS& ElisaImportada() {
    auto& dm = NovoCadastro();
    Responder({"Sim"});
    Teclar(dm, {{"CPFFUNC", kCPFElisa}});
    return dm;
  }
  static std::string Divergencia(const std::string& blocos) {
    return Tela::kPerguntaDivergenciaPreliminar + blocos + "\r\n" + Tela::kPerguntaConfirmaRetificacao;
  }
};

// ---------------------------------------------------------------- the import

TEST_P(RuvDMFuncionarioINSPreliminarTeste, CPFComCadastroPreliminarOfereceEImporta) {
  auto& dm = NovoCadastro();
  auto& roteiro = Responder({"Sim"});
  Teclar(dm, {{"CPFFUNC", kCPFElisa}});
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, Tela::kPerguntaImportarPreliminar);
  // The demo company is on the simplified layout: the contract comes too.
  for (const auto& [campo, texto] : std::vector<std::pair<const char*, const char*>>{
           {"NOMEFUNCGRAVA", "Elisa Rocha"}, {"DATANASC", "23/07/1999"}, {"DATAADM", "01/04/2026"},
           {"MATRICULAESOCIAL", "DEMO0090"}, {"CODIGOFUNCCONTR", "90"}, {"CODIGOTIPOCONTR", "2"},
           {"CATEGESOCIAL", "101"}, {"DIACONTREXP", "45"}, {"DATACONTREXP1", "15/05/2026"},
           {"DIAPRORROGCONTREXP", "45"}, {"DATACONTREXP2", "29/06/2026"}, {"CODIGOCARGO", "2"},
           {"TIPOSALARIO", "1"}})
    EXPECT_EQ(Valor(dm, campo), texto) << campo;
  EXPECT_EQ(dm.nClientDataSet().FieldByName("VALORSAL").Valor().ComoDecimal(2), Dec("2500.00"));
  EXPECT_EQ(dm.CPFContratoPreliminar(), kCPFElisa);
  // Once the basic data are in, the admission date typed again asks nothing.
  Teclar(dm, {{"DATAADM", "02/04/2026"}});
  EXPECT_EQ(roteiro.Perguntas().size(), 1u);
  dm.Cancelar();
}

TEST_P(RuvDMFuncionarioINSPreliminarTeste, ImportacaoRecusadaOuSemCadastroNaoMudaNada) {
  struct Caso {
    const char* nome;
    std::vector<std::pair<const char*, const char*>> antes;
    std::vector<std::string> respostas;
  };
  const Caso casos[] = {
      {"declined", {}, {"Não"}},
      // Name, birth and admission all typed: nothing is missing, nothing offered.
      {"complete", {{"NOMEFUNCGRAVA", "Elisa R."}, {"DATANASC", "01/01/2000"}, {"DATAADM", "01/04/2026"}}, {}},
      // Another admission date than the preliminary one's.
      {"other date", {{"DATAADM", "01/05/2026"}}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto& dm = NovoCadastro();
    for (const auto& [campo, texto] : c.antes) Teclar(dm, {{campo, texto}});
    auto& roteiro = Responder(c.respostas);
    Teclar(dm, {{"CPFFUNC", kCPFElisa}});
    EXPECT_EQ(roteiro.Perguntas().size(), c.respostas.size());
    EXPECT_NE(Valor(dm, "MATRICULAESOCIAL"), "DEMO0090");
    EXPECT_NE(Valor(dm, "NOMEFUNCGRAVA"), "Elisa Rocha");
    EXPECT_EQ(dm.CPFContratoPreliminar(), "");
    dm.Cancelar();
  }
  // An integrated preliminary admission belongs to its contract.
  ExecutarSQLDireto("UPDATE FUNCCONTRATOPRE SET INTEGRADOFUNCCONTRATO = '1' WHERE CODIGOFUNCCONTR = 90");
  auto& dm = NovoCadastro();
  auto& roteiro = Responder();
  Teclar(dm, {{"CPFFUNC", kCPFElisa}});
  EXPECT_TRUE(roteiro.Perguntas().empty());
  dm.Cancelar();
}

// The old layout's preliminary event carries the person and the dates only;
// on the simplified layout one sent on the old layout has no registration
// nor contract of its own, but its contract data are taken.
TEST_P(RuvDMFuncionarioINSPreliminarTeste, LeiauteDecideOQueEImportado) {
  struct Caso {
    const char* nome;
    const char* leiaute;
    int enviadoNoLeiaute;  // 0: not sent
    bool matricula, contrato;
  };
  for (const Caso& c : {Caso{"old layout", "02_05_00", 0, false, false},
                        Caso{"sent on the old layout", "S_01_03_00", 7, false, true},
                        Caso{"sent on the simplified", "S_01_03_00", 12, true, true}}) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"ESOCIALDADOSS2190", "ESOCIALTRANSACAO"});
    Leiaute(c.leiaute);
    if (c.enviadoNoLeiaute > 0) EnviarPreliminar(900, c.enviadoNoLeiaute);
    auto& dm = ElisaImportada();
    EXPECT_EQ(Valor(dm, "NOMEFUNCGRAVA"), "Elisa Rocha");
    EXPECT_EQ(Valor(dm, "DATANASC"), "23/07/1999");
    EXPECT_EQ(Valor(dm, "DATAADM"), "01/04/2026");
    EXPECT_EQ(Valor(dm, "MATRICULAESOCIAL") == "DEMO0090", c.matricula);
    EXPECT_EQ(Valor(dm, "CODIGOTIPOCONTR") == "2", c.contrato);
    EXPECT_EQ(Valor(dm, "CODIGOCARGO") == "2", c.contrato);
    dm.Cancelar();
  }
}

// What the preliminary admission does not say leaves the screen's value.
TEST_P(RuvDMFuncionarioINSPreliminarTeste, ValorNuloDoPreliminarNaoApagaODaTela) {
  ExecutarSQLDireto("UPDATE FUNCCONTRATOPRE SET VALORSAL = NULL WHERE CODIGOFUNCCONTR = 90");
  SemTabelaSalarial();
  auto& dm = NovoCadastro();
  Teclar(dm, {{"VALORSAL", "1800"}});
  Responder({"Sim"});
  Teclar(dm, {{"CPFFUNC", kCPFElisa}});
  EXPECT_EQ(Valor(dm, "CODIGOCARGO"), "2");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("VALORSAL").Valor().ComoDecimal(2), Dec("1800.00"));
  // Nor does it count as a difference from what was sent.
  EnviarPreliminar(900, 12);
  auto& roteiro = Responder();
  EXPECT_EQ(Erro([&] { dm.Preliminar().ChecarDivergenciaPreliminar(); }), "");
  EXPECT_TRUE(roteiro.Perguntas().empty());
  dm.Cancelar();
}

// ---------------------------------------------------------------- the check before posting

TEST_P(RuvDMFuncionarioINSPreliminarTeste, DivergenciasDoPreliminarEnviado) {
  const std::string hoje = TnData::Hoje().ParaTextoBR();
  struct Caso {
    const char* nome;
    std::vector<std::pair<const char*, std::string>> digitar;
    std::vector<std::string> respostas;
    std::string blocos;  // the differences asked about; empty: no question
    bool foraDoPrazo;    // the late-sending question follows
    std::string erro;
    bool exclusao;
  };
  const Caso casos[] = {
      {"same data", {}, {}, "", false, "", false},
      {"contract only, confirmed",
       {{"CODIGOCARGO", "3"}},
       {"Sim"},
       "\r\nCargo Cadastro: 3 \r\nCargo Preliminar: 2\r\n",
       false,
       "",
       false},
      {"contract only, declined", {{"CODIGOCARGO", "3"}}, {"Não"}, "\r\nCargo Cadastro: 3 \r\nCargo Preliminar: 2\r\n",
       false, kErroMesmosDados, false},
      {"salary",
       {{"VALORSAL", "1500"}},
       {"Sim"},
       "\r\nValor Salário Cadastro: R$ 1.500,00 \r\nValor Salário Preliminar: R$ 2.500,00\r\n",
       false,
       "",
       false},
      {"name, admission past",
       {{"NOMEFUNCGRAVA", "Elisa Rocha Lima"}},
       {"Sim", "Sim"},
       "\r\nNome Cadastro: Elisa Rocha Lima \r\nNome Preliminar: Elisa Rocha\r\n",
       true,
       "",
       true},
      {"name, late sending declined", {{"NOMEFUNCGRAVA", "Elisa Rocha Lima"}}, {"Sim", "Não"},
       "\r\nNome Cadastro: Elisa Rocha Lima \r\nNome Preliminar: Elisa Rocha\r\n", true, kErroMesmosDados, false},
      {"admission today",
       {{"DATAADM", hoje}},
       {"Sim", "Sim"},
       "\r\nData Admissão Cadastro: " + hoje + " \r\nData Admissão Preliminar: 01/04/2026\r\n",
       true,
       "",
       true},
      {"admission in the future",
       {{"DATAADM", "01/02/2099"}},
       {"Sim"},
       "\r\nData Admissão Cadastro: 01/02/2099 \r\nData Admissão Preliminar: 01/04/2026\r\n",
       false,
       "",
       true},
      {"registration and contract",
       {{"MATRICULAESOCIAL", "E77"}},
       {"Sim", "Sim"},
       "\r\nMatrícula Cadastro: E77 \r\nMatrícula Preliminar: DEMO0090\r\n",
       true,
       "",
       true},
  };
  EnviarPreliminar(900, 12);
  SemTabelaSalarial();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto& dm = ElisaImportada();
    for (const auto& [campo, texto] : c.digitar) Teclar(dm, {{campo, texto}});
    auto& roteiro = Responder(c.respostas);
    EXPECT_EQ(Erro([&] { dm.Preliminar().ChecarDivergenciaPreliminar(); }), c.erro);
    std::vector<std::string> perguntas;
    for (const auto& p : roteiro.Perguntas()) perguntas.push_back(p.texto);
    std::vector<std::string> esperadas;
    if (!c.blocos.empty()) esperadas.push_back(Divergencia(c.blocos));
    if (c.foraDoPrazo) esperadas.push_back(Tela::kPerguntaForaDoPrazo);
    EXPECT_EQ(perguntas, esperadas);
    EXPECT_EQ(dm.Preliminar().ExclusaoPreliminarPendente(), c.exclusao);
    // Nothing is sent to eSocial before the save.
    EXPECT_EQ(Linhas("SELECT CODIGOESOCIALTRANSACAOEXC FROM ESOCIALDADOSS3000"), "");
    dm.Cancelar();
  }
}

// The exclusion is recorded when the save asks for it, for the transactions
// of the preliminary admission as it was sent, even when the screen changed
// the registration number that found them.
TEST_P(RuvDMFuncionarioINSPreliminarTeste, ExclusaoDoPreliminarGravadaPelaGravacao) {
  EnviarPreliminar(900, 12);
  auto& dm = ElisaImportada();
  EXPECT_FALSE(dm.Preliminar().ExcluirContratoPreliminar());  // none due
  Teclar(dm, {{"MATRICULAESOCIAL", "E77"}});
  Responder({"Sim", "Sim"});
  dm.Preliminar().ChecarDivergenciaPreliminar();
  ASSERT_TRUE(dm.Preliminar().ExclusaoPreliminarPendente());
  EXPECT_TRUE(dm.Preliminar().ExcluirContratoPreliminar());
  EXPECT_EQ(Linhas("SELECT D.CODIGOESOCIALTRANSACAOEXC, T.EVENTO FROM ESOCIALDADOSS3000 D JOIN ESOCIALTRANSACAO T "
                   "ON T.CODIGOEMPRESA = D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO"),
            "900,S-3000;");
  EXPECT_TRUE(dm.ExcluiuContratoPreliminar());
  EXPECT_FALSE(dm.Preliminar().ExclusaoPreliminarPendente());
  EXPECT_EQ(dm.CPFContratoPreliminar(), "");
  // A new row starts without it.
  dm.Cancelar();
  dm.nClientDataSet().Append();
  EXPECT_FALSE(dm.ExcluiuContratoPreliminar());
  dm.Cancelar();
}

// An existing contract edited, and an import process, are not checked.
TEST_P(RuvDMFuncionarioINSPreliminarTeste, ContratoExistenteNaoEConferido) {
  EnviarPreliminar(900, 12);
  auto& dm = Cadastro();
  ASSERT_TRUE(dm.CarregarRegistro("CODIGOEMPRESA=1;CODIGOFUNCCONTR=1"));
  auto& roteiro = Responder();
  Teclar(dm, {{"CPFFUNC", kCPFElisa}});
  EXPECT_EQ(Erro([&] { dm.Preliminar().ChecarDivergenciaPreliminar(); }), "");
  EXPECT_TRUE(roteiro.Perguntas().empty());
  dm.Cancelar();
}

// ---------------------------------------------------------------- the dataset events

TEST_P(RuvDMFuncionarioINSPreliminarTeste, NovaLinhaPadroesEEstados) {
  auto& dm = NovoCadastro();
  const TnClientDataSet& ds = dm.nClientDataSet();
  for (const auto& [campo, texto] : std::vector<std::pair<const char*, const char*>>{
           {"CODIGOEMPRESA", "1"}, {"INDICATADM", "1"}, {"INDICATPRIMEMP", "1"}, {"REGIMETRAB", "1"},
           {"REGIMEPREV", "1"}, {"REGIMEJOR", "1"}, {"CATEGESOCIAL", "101"}, {"DOCUMENTOSCOMPLETOS", "0"},
           {"RECEBSEGURODESEMPREGO", "0"}, {"CODIGOMOTIVO", "1"}, {"CODIGOSEGURO", "0"}, {"CODIGOSEGUROPROP", "0"},
           {"DEFMENTAL", "0"}, {"CODIGOPROCESSOJUDADM", ""}, {"CODIGOFUNCCONTRSUBST", ""}})
    EXPECT_EQ(Valor(dm, campo), texto) << campo;
  EXPECT_FALSE(ds.FieldByName("DATAHORACADAST").EhNulo());
  EXPECT_TRUE(dm.EstadoCampo("CODIGOCARGO").enabled);
  EXPECT_TRUE(dm.EstadoCampo("PAI").enabled);
  EXPECT_FALSE(dm.EstadoCampo("ESOCIALSITUACAO").enabled);
  EXPECT_EQ(dm.EstadoCampo("CODIGOFUNCAO").enabled, PegarValorExternalVar("gUtilFuncao") != "0");
  dm.Cancelar();
}

TEST_P(RuvDMFuncionarioINSPreliminarTeste, EstruturaSalarialDosParametros) {
  for (const auto& [utiliza, esperado] : {std::pair{"1", "3"}, std::pair{"0", ""}}) {
    SCOPED_TRACE(utiliza);
    Contexto().SetarValorExternalVar("gUtilEstrutSal", utiliza);
    Contexto().SetarValorExternalVar("gCodigoEstrutSal", "3");
    auto& dm = NovoCadastro();
    EXPECT_EQ(Valor(dm, "CODIGOESTRUTSAL"), esperado);
    dm.Cancelar();
  }
}

// A worker needs an establishment configured for payroll and an analytic
// unit of the organisation chart to be placed in.
TEST_P(RuvDMFuncionarioINSPreliminarTeste, EmpresaSemFilialOuOrganogramaRecusaANovaLinha) {
  struct Caso {
    const char* sql;
    const char* erro;
  };
  for (const Caso& c : {Caso{"UPDATE ORGANOGRAMA SET TIPOCONTA = 1 WHERE CODIGOEMPRESA = 1",
                             "Nenhum Organograma do Tipo Analítico configurado! Favor Configurar!"},
                        Caso{"DELETE FROM CFGESTABRUV WHERE CODIGOEMPRESA = 1",
                             "Nenhuma Filial Configurada para esta Empresa! Favor Configurar!"}}) {
    SCOPED_TRACE(c.erro);
    ExecutarSQLDireto(c.sql);
    auto& dm = Cadastro();
    EXPECT_EQ(Erro([&] { dm.nClientDataSet().Append(); }), c.erro);
    EXPECT_FALSE(dm.nClientDataSet().EmEdicao());
  }
}

// A cancel leaves nothing of the loaded contract nor of the preliminary
// admission behind.
TEST_P(RuvDMFuncionarioINSPreliminarTeste, CancelarENovaLinhaRecomecam) {
  auto& dm = Cadastro();
  ASSERT_TRUE(dm.CarregarRegistro("CODIGOEMPRESA=1;CODIGOFUNCCONTR=2"));
  EXPECT_TRUE(dm.EmEdicao());
  dm.Cancelar();
  EXPECT_FALSE(dm.EmEdicao());
  dm.nClientDataSet().Append();
  dm.SetCPFContratoPreliminar(kCPFElisa);
  dm.Cancelar();
  dm.nClientDataSet().Append();
  EXPECT_EQ(dm.CPFContratoPreliminar(), "");
  dm.Cancelar();
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncionarioINSPreliminarTeste);

}  // namespace
}  // namespace nRuvDMFuncionarioINSPreliminar_U_test
}  // namespace corvane::teste
