#include "nRuvDMImpXMLRelacao_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "nRuvDMIMPXMLRespExameRelac_U.h"
#include "nRuvDMImpXMLEscalaRelac_U.h"
#include "nRuvDMImpXMLRubricaRelac_U.h"
#include "nRuvDPWizardImpXMLRelac_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMImpXMLRelacao_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

class ImpXMLRelacaoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"IMPXMLCARGORELAC", "IMPXMLESCALARELAC", "IMPXMLRESPEXAMERELAC", "IMPXMLHISTORICOCONTR"});
    SelecionarDemo();
    Contexto().SetarValorExternalVar("NovaImportacaoXML", "0");
  }
  // The first value of a query, as text.
  std::string Primeiro(const std::string& sql) {
    auto linhas = Contexto().Conexao().Abrir(sql);
    if (linhas->IsEmpty()) return {};
    return linhas->Fields(0).Valor().ComoString();
  }
  std::string Alterar(TnDMClientDataSet& dm, const TnParesCampo& chave, const TnParesCampo& valores) {
    return Erro(dm, [&] { AlterarRegistro(dm, chave, valores); });
  }
};

struct CasoClasse {
  const char* classe;
  const char* caption;
  int tipo;
  const char* selecao;
  const char* chave;
};

const CasoClasse kClasses[] = {
    {"TnruvDMImpXmlCargoRelac", "Relacionamento Cargos Importados", 1, "CODIGOEMPRESA", "CODIGOEMPRESA;SEQ"},
    {"TnruvDCImpXmlCargoRelac", "Relacionamento Cargos", 2, "", "CODIGOEMPRESA;SEQ"},
    {"TnRuvDMImpXMLEscalaRelac", "Relacionamento Escalas Importadas", 1, "CODIGOEMPRESA", "CODIGOEMPRESA;SEQ"},
    {"TnRuvDCImpXMLEscalaRelac", "Escala", 2, "CODIGOEMPRESA", "CODIGOEMPRESA;SEQ"},
    {"TnRuvDMImpXMLSindicatoRelac", "Relacionamento Sindicatos Importados", 1, "CODIGOEMPRESA",
     "CODIGOEMPRESA;SEQ"},
    {"TnRuvDCImpXMLSindicatoRelac", "Sindicato ", 2, "CODIGOEMPRESA", "CODIGOEMPRESA;SEQ"},
    {"TnRuvDMImpXMLSituacaoRelac", "Relacionar Situação", 1, "CODIGOEMPRESA", "CODIGOEMPRESA;CODMOTAFAST"},
    {"TnRuvDCImpXMLSituacaoRelac", "Relacionar Situação", 2, "CODIGOEMPRESA", "CODIGOEMPRESA;CODMOTAFAST"},
    {"TnRuvDMImpXMLCausaDemissaoRelac", "Relacionamento Causa Demissão", 1, "CODIGOEMPRESA",
     "CODIGOEMPRESA;MTVDESLIG"},
    {"TnRuvDCImpXMLCausaDemissaoRelac", "Relacionamento Causa Demissão", 1, "CODIGOEMPRESA", "CODIGOEMPRESA"},
    {"TnRuvDMIMPXMLRespExameRelac", "Relacionamento Responsável Exame", 1, "CODIGOEMPRESA;CPFRESP",
     "CODIGOEMPRESA;CPFRESP"},
    {"TnRuvDCIMPXMLRespExameRelac", "Relacionamento Responsável Exame", 1, "CODIGOEMPRESA;CPFRESP",
     "CODIGOEMPRESA;CPFRESP"},
    {"TnruvDMImpXMLRubricaRelac", "Relacionamento Rubricas Importadas", 1, "CODIGOEMPRESA",
     "CODIGOEMPRESA;IDETABRUBR;CODRUBR"},
    {"TnruvDCImpXMLRubricaRelac", "Importação XML Rubrica", 2, "", "CODIGOEMPRESA;IDETABRUBR;CODRUBR"},
};

// Each relation module has one action, only with the payroll module, in no
// menu and without rights; its kind, selection and key as the relation's;
// the editing modules take no new or deleted rows.
TEST_P(ImpXMLRelacaoTeste, CadaModuloSoPorNomeComSuaChaveESelecao) {
  TnActionList folha, semFolha;
  for (const CasoClasse& c : kClasses) {
    SCOPED_TRACE(c.classe);
    const TnMetaClasse* meta = nFindClass(c.classe);
    ASSERT_NE(meta, nullptr);
    meta->GerarPrincAction(folha, {}, {kModuloFolha});
    meta->GerarPrincAction(semFolha, {}, {kModuloFiscal});
    const TnAction* a = folha.FindAction(std::string("act") + c.classe);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Caption(), c.caption);
    EXPECT_EQ(a->Categoria(), "");
    EXPECT_FALSE(a->CriarMenu());
    EXPECT_FALSE(a->ControlaDireito());
    EXPECT_EQ(meta->PegarTipoObjeto(), c.tipo);
    EXPECT_EQ(meta->PegarVerificaSelecao(), c.selecao);
    auto& dm = Abrir(c.classe);
    EXPECT_EQ(dm.ChavePrimaria(), c.chave);
    EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Insert));
    EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Delete));
  }
  EXPECT_EQ(folha.Count(), std::size(kClasses));
  EXPECT_EQ(semFolha.Count(), 0u);
}

// Setting a job title makes the relation manual, whatever it was; clearing
// it (empty, zero or negative) leaves no relation type, not the importer's.
TEST_P(ImpXMLRelacaoTeste, CodigoDoCargoMantemTipoRelacionamento) {
  const std::string cargo = Primeiro("SELECT MIN(CODIGOCARGO) FROM CARGO");
  ASSERT_FALSE(cargo.empty());
  for (int seq : {1, 2, 3})
    Semear("IMPXMLCARGORELAC", {{"CODIGOEMPRESA", 1},
                                {"SEQ", seq},
                                {"CODCARGOXML", "C" + std::to_string(seq)},
                                {"CODIGOCARGO", seq == 3 ? TnValor() : TnValor(std::stoi(cargo))},
                                {"TIPORELACIONAMENTO", seq == 3 ? TnValor() : TnValor(seq == 1 ? 1 : 3)}});
  auto& dm = Abrir("TnruvDMImpXmlCargoRelac");
  EXPECT_EQ(Alterar(dm, {{"CODIGOEMPRESA", "1"}, {"SEQ", "1"}}, {{"CODIGOCARGO", cargo}}), "");
  EXPECT_EQ(Alterar(dm, {{"CODIGOEMPRESA", "1"}, {"SEQ", "2"}}, {{"CODIGOCARGO", cargo}}), "");
  EXPECT_EQ(Alterar(dm, {{"CODIGOEMPRESA", "1"}, {"SEQ", "3"}}, {{"CODIGOCARGO", cargo}}), "");
  EXPECT_EQ(Linhas("SELECT SEQ, TIPORELACIONAMENTO FROM IMPXMLCARGORELAC ORDER BY SEQ"), "1,2;2,2;3,2;");
  EXPECT_EQ(Alterar(dm, {{"CODIGOEMPRESA", "1"}, {"SEQ", "1"}}, {{"CODIGOCARGO", ""}}), "");
  EXPECT_EQ(Linhas("SELECT CODIGOCARGO, TIPORELACIONAMENTO FROM IMPXMLCARGORELAC WHERE SEQ = 1"), ",;");

  // Zero and negative codes, as the importer or a copy may leave them.
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("SEQ", TnValores{TnValor(2)}));
  for (int codigo : {0, -4}) {
    ds.Edit();
    DefinirValorProtegido(ds.FieldByName("TIPORELACIONAMENTO"), TnValor(3));
    ds.FieldByName("CODIGOCARGO").DefinirValor(TnValor(codigo));
    EXPECT_TRUE(ds.FieldByName("TIPORELACIONAMENTO").EhNulo()) << codigo;
    dm.Cancelar();
  }
}

// Only the payroll code is typed: the imported columns stay as imported.
TEST_P(ImpXMLRelacaoTeste, ColunasImportadasNaoSaoDigitadas) {
  Semear("IMPXMLCARGORELAC", {{"CODIGOEMPRESA", 1}, {"SEQ", 1}, {"CODCARGOXML", "C1"}, {"CODIGOCBO", "252210"}});
  auto& dm = Abrir("TnruvDMImpXmlCargoRelac");
  for (const char* campo : {"CODCARGOXML", "NOMECARGO", "CODIGOCBO", "TIPORELACIONAMENTO"}) {
    SCOPED_TRACE(campo);
    EXPECT_NE(Alterar(dm, {{"CODIGOEMPRESA", "1"}, {"SEQ", "1"}}, {{campo, "1"}}), "");
  }
  EXPECT_EQ(Linhas("SELECT CODCARGOXML, CODIGOCBO, TIPORELACIONAMENTO FROM IMPXMLCARGORELAC"), "C1,252210,;");
}

// "Duplicar Relacionamento" asks to open the copy between companies.
TEST_P(ImpXMLRelacaoTeste, DuplicarRelacionamentoAbreACopia) {
  Semear("IMPXMLCARGORELAC", {{"CODIGOEMPRESA", 1}, {"SEQ", 1}, {"CODCARGOXML", "C1"}});
  auto& dm = Abrir("TnruvDMImpXmlCargoRelac");
  TnAction* botao = dm.ActionsDataSet().FindAction("nActDuplicarConfig");
  ASSERT_NE(botao, nullptr);
  EXPECT_EQ(botao->Caption(), "Duplicar Relacionamento");
  EXPECT_FALSE(botao->ControlaDireito());
  botao->Execute();
  const auto pedido = RetirarPedidoProcesso(dm);
  ASSERT_TRUE(pedido.has_value());
  EXPECT_EQ(pedido->action, "actTnRuvDPDuplicaConfigXML");
}

// A stand-in for the rubric check installed apart.
class TnDPValidacaoInstalada : public TnDMClientDataSet {};

// The rubric checks are offered only where their processes are installed,
// under the cloud's category; the web executable shows them by hint alone.
TEST_P(ImpXMLRelacaoTeste, ValidacoesDeRubricaSoComOProcessoInstalado) {
  const char* kRemuneracao = "nActValidarRubricaNaoImportadaRemuneracao";
  EXPECT_EQ(Abrir("TnruvDMImpXMLRubricaRelac").ActionsDataSet().FindAction(kRemuneracao), nullptr);
  DestruirDMDefinitivo("TnruvDMImpXMLRubricaRelac");
  TnMetaClasseDe<TnDPValidacaoInstalada> instalada("TnRuvDPValidarRubricaNaoImportada");
  nRegisterClass(instalada);
  for (bool web : {false, true}) {
    SCOPED_TRACE(web);
    ModosHost(Contexto()).httpExe = web;
    auto& dm = Abrir("TnruvDMImpXMLRubricaRelac");
    const TnAction* a = dm.ActionsDataSet().FindAction(kRemuneracao);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Categoria(), kCategoriaEhCloud);
    EXPECT_EQ(a->Hint(), "Validar Rubricas Não Importadas Remuneração");
    EXPECT_EQ(a->Caption(), web ? "" : "Validar Rubricas Não Importadas Remuneração");
    EXPECT_FALSE(a->ControlaDireito());
    EXPECT_EQ(dm.ActionsDataSet().FindAction("nActValidarRubricaNaoImportadaDesligamento"), nullptr);
    DestruirDMDefinitivo("TnruvDMImpXMLRubricaRelac");
  }
  ModosHost(Contexto()).httpExe = false;
  nUnRegisterClass(instalada);
}

class RespExameTeste : public ImpXMLRelacaoTeste {
 protected:
  void SetUp() override {
    ImpXMLRelacaoTeste::SetUp();
    if (IsSkipped()) return;
    contrato_ = Primeiro("SELECT MIN(CODIGOFUNCCONTR) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1");
    ASSERT_FALSE(contrato_.empty());
    // The company's third party, the examining clinic.
    terceiro_ = Primeiro("SELECT MIN(CODIGOTERC) FROM TERCEIRO");
    if (terceiro_.empty()) {
      terceiro_ = "900";
      Semear("TERCEIRO", {{"CODIGOTERC", 900}, {"NOMETERC", "Clínica Exame"}});
    }
    if (Primeiro("SELECT CODIGOTERC FROM TERCEIROBANCO WHERE CODIGOEMPRESA = 1 AND CODIGOTERC = " + terceiro_).empty())
      Semear("TERCEIROBANCO", {{"CODIGOEMPRESA", 1}, {"CODIGOTERC", std::stoi(terceiro_)}, {"MODOPGTO", 1},
                               {"TIPOCONTA", 1}});
    Semear("IMPXMLRESPEXAMERELAC", {{"CODIGOEMPRESA", 1},
                                    {"CPFRESP", kCpf},
                                    {"NMRESP", "Dra. Ana"},
                                    {"RESPONSAVEL", 2},
                                    {"CODIGOTERC", std::stoi(terceiro_)},
                                    {"TIPORELACIONAMENTO", 2}});
  }
  std::string Linha() {
    return Linhas("SELECT RESPONSAVEL, CODIGOFUNCCONTRRESP, CODIGOTERC, TIPORELACIONAMENTO FROM IMPXMLRESPEXAMERELAC");
  }
  static constexpr const char* kCpf = "123.456.789-09";
  std::string contrato_, terceiro_;
};

// A worker responsible needs the contract, a third party its code; saving
// keeps the chosen kind's code alone, the relation type as it was.
TEST_P(RespExameTeste, CodigoDoTipoDeResponsavelExigido) {
  const std::string antes = Linha();
  auto& dm = Abrir("TnRuvDMIMPXMLRespExameRelac");
  const TnParesCampo chave = {{"CODIGOEMPRESA", "1"}, {"CPFRESP", kCpf}};
  EXPECT_EQ(Alterar(dm, chave, {{"RESPONSAVEL", "1"}}),
            std::string("CODIGOFUNCCONTRRESP: ") + kMsgResponsavelFuncionario);
  EXPECT_EQ(Linha(), antes);
  EXPECT_EQ(Alterar(dm, chave, {{"CODIGOTERC", ""}}), std::string("CODIGOTERC: ") + kMsgResponsavelTerceiro);
  EXPECT_EQ(Linha(), antes);
  EXPECT_EQ(Alterar(dm, chave, {{"RESPONSAVEL", "1"}, {"CODIGOFUNCCONTRRESP", contrato_}}), "");
  EXPECT_EQ(Linha(), "1," + contrato_ + ",,2;");
}

TAVIREL_NOS_DOIS_MOTORES(RespExameTeste);

class EscalaRelacTeste : public ImpXMLRelacaoTeste {
 protected:
  void Escala(int seq, TnValor horas, TnValor jornada, TnValor descricao) {
    Semear("IMPXMLESCALARELAC", {{"CODIGOEMPRESA", 1},
                                 {"SEQ", seq},
                                 {"QTDHRSSEM", horas},
                                 {"TPJORNADA", jornada},
                                 {"TMPPARC", jornada.EhNulo() ? TnValor() : TnValor(0)},
                                 {"DSCJORN", descricao}});
  }
  void Historico(int seq, const std::string& matricula, const TnValor& categoria, TnValor horas, TnValor jornada,
                 TnValor descricao) {
    Semear("IMPXMLHISTORICOCONTR", {{"CODIGOEMPRESA", 2},
                                    {"SEQ", seq},
                                    {"MATRICULA", matricula},
                                    {"CODCATEG", categoria},
                                    {"QTDHRSSEM", horas},
                                    {"TPJORNADA", jornada},
                                    {"TMPPARC", jornada.EhNulo() ? TnValor() : TnValor(0)},
                                    {"DSCJORN", descricao}});
  }
  std::string Listadas() {
    auto& dm = Abrir("TnRuvDMImpXMLEscalaRelac");
    std::string seqs;
    TnClientDataSet& ds = dm.nClientDataSet();
    ds.Refresh();
    for (ds.First(); !ds.Eof(); ds.Next()) seqs += ds.FieldByName("SEQ").Valor().ComoString() + ";";
    return seqs;
  }
};

// The older import lists the arrangements a staged history of an existing
// contract carries (nulls as 0 or empty, any company's history); the newer
// one every row of the company.
TEST_P(EscalaRelacTeste, ImportacaoAntigaSoComHistoricoDeContratoExistente) {
  auto contrato = Contexto().Conexao().Abrir(
      "SELECT MATRICULAESOCIAL, CATEGESOCIAL FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 "
      "AND MATRICULAESOCIAL IS NOT NULL AND CATEGESOCIAL IS NOT NULL ORDER BY CODIGOFUNCCONTR");
  ASSERT_FALSE(contrato->IsEmpty());
  const std::string matricula = contrato->FieldByName("MATRICULAESOCIAL").Valor().ComoString();
  const TnValor categoria = contrato->FieldByName("CATEGESOCIAL").Valor();
  Escala(1, TnValor(44), TnValor(2), TnValor("Segunda a sexta"));
  Escala(2, TnValor(), TnValor(), TnValor());
  Escala(3, TnValor(30), TnValor(2), TnValor("Meio período"));
  Escala(4, TnValor(44), TnValor(2), TnValor("Segunda a sábado"));
  Historico(1, matricula, categoria, TnValor(44), TnValor(2), TnValor("Segunda a sexta"));
  Historico(2, matricula, categoria, TnValor(0), TnValor(0), TnValor(""));
  Historico(3, "SEM-CONTRATO", categoria, TnValor(30), TnValor(2), TnValor("Meio período"));
  Historico(4, matricula, TnValor(999), TnValor(44), TnValor(2), TnValor("Segunda a sábado"));
  EXPECT_EQ(Listadas(), "1;2;");

  // A row listed is changed by its key under the same statement.
  // Code 0 is the registry's default row, which relates nothing.
  const std::string escala = Primeiro("SELECT MIN(CODIGOESCALA) FROM ESCALA WHERE CODIGOESCALA > 0");
  ASSERT_FALSE(escala.empty());
  auto& dm = Abrir("TnRuvDMImpXMLEscalaRelac");
  EXPECT_EQ(Alterar(dm, {{"CODIGOEMPRESA", "1"}, {"SEQ", "1"}}, {{"CODIGOESCALA", escala}}), "");
  EXPECT_EQ(Linhas("SELECT CODIGOESCALA, TIPORELACIONAMENTO FROM IMPXMLESCALARELAC WHERE SEQ = 1"),
            escala + ",2;");

  // The installation's setting, and the global the selection may publish.
  ::setenv("TAVIREL_NOVA_IMPORTACAO_XML", "1", 1);
  EXPECT_EQ(Listadas(), "1;2;3;4;");
  ::unsetenv("TAVIREL_NOVA_IMPORTACAO_XML");
  EXPECT_EQ(Listadas(), "1;2;");
  Contexto().SetarValorExternalVar("NovaImportacaoXML", "1");
  EXPECT_EQ(Listadas(), "1;2;3;4;");
}

TAVIREL_NOS_DOIS_MOTORES(EscalaRelacTeste);

// The wizard's pages are the three relations, in the order of their class
// names; it stands in the import work area.
TEST_P(ImpXMLRelacaoTeste, WizardComAsTresRelacoes) {
  auto& w = Abrir<TnRuvDPWizardImpXMLRelac>("TnRuvDPWizardImpXMLRelac");
  ASSERT_EQ(w.QuantidadePassos(), 3);
  std::vector<std::string> paginas;
  for (int i = 0; i < 3; ++i) paginas.push_back(w.ClassePasso(i) + "=" + w.CaptionPasso(i));
  EXPECT_EQ(paginas, (std::vector<std::string>{"TnRuvDMImpXMLEscalaRelac=Escala",
                                               "TnRuvDMImpXMLSindicatoRelac=Sindicato",
                                               "TnruvDMImpXmlCargoRelac=Cargo"}));
  EXPECT_EQ(w.GetTituloWizard(), "");
  EXPECT_FALSE(w.Param("pCodigoConfig").Visible());
  TnActionList lista;
  nFindClass("TnRuvDPWizardImpXMLRelac")->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* a = lista.FindAction("actTnRuvDPWizardImpXMLRelac");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Categoria(), "00 Áreas de Trabalho\\07 Importação XML eSocial");
  EXPECT_EQ(a->Caption(), "Relacionamento de XML Importado");
}

TAVIREL_NOS_DOIS_MOTORES(ImpXMLRelacaoTeste);

class RelacoesDemoTeste : public fw::teste::TnTesteModulo {};

// The demo import leaves its relation rows; one job title and one union
// were related by hand through their screens.
TEST_P(RelacoesDemoTeste, UmCargoEUmSindicatoRelacionadosAMao) {
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXMLCARGORELAC WHERE CODIGOEMPRESA = 1 AND TIPORELACIONAMENTO = 2 "
                   "AND CODIGOCARGO IS NOT NULL"),
            "1;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXMLSINDICATORELAC WHERE CODIGOEMPRESA = 1 AND TIPORELACIONAMENTO = 2 "
                   "AND CODIGOSIND IS NOT NULL"),
            "1;");
  EXPECT_NE(Linhas("SELECT COUNT(*) FROM IMPXMLRUBRICARELAC WHERE CODIGOEMPRESA = 1"), "0;");
}

// The first admission's 44-hour schedule was related by hand to the payroll
// scale of the same weekly load (2640 minutes, the first such), the later
// 40-hour one left for the person. With job title and union, both admissions
// of that schedule are ready once the person presses "ATUALIZAR" (the demo
// did, and wrote them); the one whose job title is not related still waits
// for it.
TEST_P(RelacoesDemoTeste, AEscalaDaAdmissaoRelacionadaAMaoPelaCargaSemanal) {
  EXPECT_EQ(Linhas("SELECT R.QTDHRSSEM, R.CODIGOESCALA, E.CARGAHORSEMANAL FROM IMPXMLESCALARELAC R "
                   "JOIN ESCALA E ON E.CODIGOESCALA = R.CODIGOESCALA "
                   "WHERE R.CODIGOEMPRESA = 1 AND R.TIPORELACIONAMENTO = 2"),
            "44.00,1,2640;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXMLESCALARELAC WHERE CODIGOEMPRESA = 1 AND CODIGOESCALA IS NULL"), "1;");
  Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
  Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  ExecutarAcaoModulo(Abrir("TnRuvDMImpXML"), "Atualizar");
  EXPECT_EQ(Linhas("SELECT ADMISSAO FROM IMPXML WHERE CODIGOEMPRESA = 1 AND CPF = '54285716917' ORDER BY DATAADM"),
            "4;4;");
  EXPECT_EQ(Linhas("SELECT ADMISSAO FROM IMPXML WHERE CODIGOEMPRESA = 1 AND CPF = '24681357928'"), "1;");
}

TAVIREL_NOS_DOIS_MOTORES(RelacoesDemoTeste);

}  // namespace
}  // namespace nRuvDMImpXMLRelacao_U_test
}  // namespace corvane
