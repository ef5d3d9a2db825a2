#include "nRuvDMAfastamento_U.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "nAfastamentosTeste_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nCursorEstabilidade_U.h"
#include "platform/payroll/rules/nSingletonCursorSituacao_U.h"
#include "platform/payroll/testsupport/nExportacaoVexTeste_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {
namespace nRuvDMAfastamento_U_test {

using namespace fw;
using namespace report;
using namespace payroll;
using namespace fw::teste;
using fw::teste::Data;
using fw::teste::kEmpresaDemo;
namespace {

class RuvDMAfastamentoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"AFASTAMENTO"});
  }
  // A leave of demo contract 1 (the losses, open to absences only, start as "Não").
  static TnParesCampo Licenca(const char* inicio, const char* situacao, TnParesCampo mais = {}) {
    return LicencaContrato1(inicio, situacao, std::move(mais));
  }
  TnRuvDMAfastamento& Afastamentos() { return Abrir<TnRuvDMAfastamento>("TnRuvDMAfastamento"); }
  // Contract 1's only acquisition periods start on 01/01/2024 and 01/01/2025
  // (admitted on the first day); the demo company is the session's.
  void SemearPeriodosDoContrato1() {
    Esvaziar({"PERIODOAQUIS"});
    ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATAADM = :D WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = 1",
                      {{"D", Data("01/01/2024")}, {"E", kEmpresaDemo}});
    for (const char* inicio : {"01/01/2024", "01/01/2025"})
      Semear("PERIODOAQUIS", {{"CODIGOEMPRESA", TnValor(kEmpresaDemo)}, {"CODIGOFUNCCONTR", TnValor(1)},
                              {"DATAINICIAL", TnValor(Data(inicio))}, {"DATAFINAL", TnValor(Data(inicio).SomarAnos(1).SomarDias(-1))},
                              {"SITPERIODO", TnValor(1)}, {"DIASFALTAS", TnValor(0)}, {"DIASAFAST", TnValor(0)},
                              {"DIASLICREM", TnValor(0)}, {"DIASLICMATERN", TnValor(0)}, {"DIASSERVMILIT", TnValor(0)},
                              {"DATALIMPGTO", TnValor(Data(inicio).SomarAnos(2).SomarDias(-30))},
                              {"CODIGOUSUARIO", TnValor(0)}, {"DATAHORALCTO", TnValor(TnDataHora::Agora())},
                              {"ORIGEMDADO", TnValor(1)}});
    Contexto().SetarValorExternalVar("gCodigoEmpresa", std::to_string(kEmpresaDemo));
  }
};

TEST(Afastamento, DiasDeProrrogacaoPorTipo) {
  const std::pair<int, int> casos[] = {{0, 60}, {1, 60}, {2, 60}, {3, 30}, {4, 15}, {5, 15}, {6, 60}, {-1, 60}};
  for (const auto& [tipo, dias] : casos) EXPECT_EQ(PegarDiasProrrogacao(tipo), dias) << tipo;
}

TEST(Afastamento, TerminoEfetivoPeloIndicador) {
  const TnValor fim(Data("10/05/2025")), previsto(Data("20/05/2025")), nulo;
  struct Caso {
    TnValor enviar, termino, previsao;
    TnData esperado;
  };
  const Caso casos[] = {
      {TnValor("1"), fim, previsto, Data("10/05/2025")}, {TnValor("2"), fim, previsto, Data("20/05/2025")},
      {TnValor("0"), fim, previsto, TnData()},           {nulo, fim, previsto, TnData()},
      {TnValor("1"), nulo, previsto, TnData()},          {TnValor("2"), fim, nulo, TnData()},
  };
  for (const Caso& c : casos) EXPECT_EQ(DataTerminoEfetiva(c.enviar, c.termino, c.previsao), c.esperado);
}

TEST(Afastamento, SelecaoDasDuasDatasDeTermino) {
  const auto nomes = LerNomesSelecao(kSelecaoAfastamento);
  ASSERT_EQ(nomes.size(), 4u);
  EXPECT_EQ(*CondicaoSelecaoTerminoAfastamento(nomes[1], "T_T"),
            "(((T_T.DATATERMINO>=:DataTermino_MAIORIGUAL OR T_T.DATATERMINO IS NULL) AND T_T.DATAPREVTERMINO IS NULL) "
            "OR T_T.DATAPREVTERMINO IS NOT NULL)");
  EXPECT_FALSE(CondicaoSelecaoTerminoAfastamento(nomes[0], "T_T"));
  EXPECT_FALSE(CondicaoSelecaoTerminoAfastamento(nomes[3], "T_T"));
}

TEST_P(RuvDMAfastamentoTeste, TipoEstabilidadeETerminoDaLinha) {
  auto& dm = Afastamentos();
  auto& ds = dm.nClientDataSet();
  Semear("SITUACAO", {{"CODIGOSIT", TnValor(801)}, {"DESCRSIT", TnValor("Sem tipo")}, {"TIPOSIT", TnValor("29")},
                      {"AFASTAMENTOESOCIAL", TnValor(0)}, {"PERDEFERIAS", TnValor(4)}, {"HORADIAUTIL", TnValor("0")},
                      {"TEMPOSERVICO", TnValor("1")}, {"AVOSUP15DIAS13", TnValor("0")}, {"HORASMENSAL", TnValor(2)},
                      {"HORASHORISTA", TnValor(2)}, {"TEMPORAIS", TnValor("1")}, {"DIMINUIREFEICAO", TnValor("0")},
                      {"DIMINUIVALETRANSP", TnValor("0")}, {"PAGAADTOSAL", TnValor("1")},
                      {"GERAESTABIL", TnValor("1")}, {"PRORROGACONTRATOEXP", TnValor("0")}});
  LiberarSingletonCursorSituacao();  // read again with the new code
  struct Caso {
    const char* situacao;
    const char* parto;
    TnTipoSituacao tipo;
    bool estabilidade;
  };
  const Caso casos[] = {
      {"4", nullptr, TnTipoSituacao::ts04, true},       // accident: stability
      {"6", nullptr, TnTipoSituacao::ts06, false},      // maternity without the birth
      {"6", "01/05/2025", TnTipoSituacao::ts06, true},  // ... with it
      {"3", nullptr, TnTipoSituacao::ts03, false},      // sickness: none
      {"801", nullptr, TnTipoSituacao::tsNenhum, true}, // a type the enumeration lacks: no type rule
      {"999", nullptr, TnTipoSituacao::tsNenhum, false},  // no such code
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.situacao);
    ds.Append();
    ds.FieldByName("CODIGOSIT").DefinirTexto(c.situacao);
    if (c.parto) ds.FieldByName("DATAPARTO").DefinirValor(Data(c.parto));
    EXPECT_EQ(dm.PegaTipoSit(), c.tipo);
    EXPECT_EQ(dm.GerarEstabilidade(), c.estabilidade);
    ds.Cancel();
  }
  // The end by the flag: "0" none even with a date.
  ds.Append();
  ds.FieldByName("DATATERMINO").DefinirValor(Data("10/05/2025"));
  EXPECT_EQ(dm.PegarDataTermino(), Data("10/05/2025"));  // the default flag "1"
  EXPECT_FALSE(dm.FaltaDataTermino());
  ds.FieldByName("ENVIARDATATERMINOESOCIAL").DefinirTexto("0");
  EXPECT_EQ(dm.PegarDataTermino(), TnData());
  ds.FieldByName("ENVIARDATATERMINOESOCIAL").DefinirTexto("2");
  EXPECT_TRUE(dm.FaltaDataPrevTermino());
  ds.FieldByName("DATATERMINO").Clear();
  ds.FieldByName("ENVIARDATATERMINOESOCIAL").DefinirTexto("1");
  EXPECT_TRUE(dm.FaltaDataTermino());
  ds.Cancel();
}

// Saved through the module; the refresh of modules not installed passes.
TEST_P(RuvDMAfastamentoTeste, GravaEAtualizaOsModulosAusentes) {
  payroll::teste::TnGravarExportacao exportacao;
  auto& dm = Afastamentos();
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Licenca("05/05/2025", "8", {{"DATATERMINO", "07/05/2025"}, {"OBSERV", "Casamento"}}));
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT DATAAFAST, CODIGOSIT, DATATERMINO, ENVIARDATATERMINOESOCIAL, ORIGEMDADO, EXAMERETORNO "
                   "FROM AFASTAMENTO"),
            "05/05/2025,8,07/05/2025,1,2,0;");
  EXPECT_FALSE(dm.FuncionarioDemitido());
  auto& ds = dm.nClientDataSet();
  ds.Edit();
  DigitarCampo(dm, "DATATERMINO", "08/05/2025");
  ds.Post();
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  ds.Delete();
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AFASTAMENTO"), "0;");
  // The staff-platform exporter heard each operation and each save.
  const std::string passos = exportacao.Passos();
  for (const char* passo : {"config;", "op0;", "op1;", "op2;", "apply;"})
    EXPECT_NE(passos.find(passo), std::string::npos) << passo << " in " << passos;
  EXPECT_LT(passos.find("op0;"), passos.find("op1;"));
  EXPECT_LT(passos.find("op1;"), passos.find("op2;"));
}

// The end dates of the selection: both filled always listed, neither listed,
// the only end before the date not listed; the same in the lookup.
TEST_P(RuvDMAfastamentoTeste, SelecaoPelasDatasDeTermino) {
  const auto semear = [&](const char* inicio, const char* termino, const char* previsao) {
    Semear("AFASTAMENTO", {{"CODIGOEMPRESA", TnValor(kEmpresaDemo)}, {"CODIGOFUNCCONTR", TnValor(1)},
                           {"DATAAFAST", TnValor(Data(inicio))}, {"SEQ", TnValor(1)}, {"CODIGOSIT", TnValor(10)},
                           {"DATATERMINO", termino ? TnValor(Data(termino)) : TnValor()},
                           {"DATAPREVTERMINO", previsao ? TnValor(Data(previsao)) : TnValor()},
                           {"PERDEVALETRANSP", TnValor("0")}, {"PERDEDSR", TnValor("0")},
                           {"PERDEFERIAS", TnValor("0")}, {"EXAMERETORNO", TnValor("0")}, {"ORIGEMDADO", TnValor(2)}});
  };
  semear("01/01/2025", "05/01/2025", "04/01/2025");  // both, before the date: listed
  semear("02/01/2025", nullptr, nullptr);            // open: listed
  semear("03/01/2025", "10/01/2025", nullptr);       // end before: not listed
  semear("04/01/2025", nullptr, "10/01/2025");       // forecast before: not listed
  semear("05/01/2025", "20/03/2025", nullptr);       // end after: listed
  semear("06/01/2025", nullptr, "20/03/2025");       // forecast after: listed
  Contexto().SetarValorExternalVar("gDataTermino_MAIORIGUAL", "01/03/2025");
  Contexto().SetarValorExternalVar("gDataPrevTermino_MAIORIGUAL", "01/03/2025");
  for (const char* classe : {"TnRuvDMAfastamento", "TnRuvDCAfastamento"}) {
    SCOPED_TRACE(classe);
    auto& dm = Abrir(classe);
    auto& ds = dm.nClientDataSet();
    std::string inicios;
    for (ds.First(); !ds.Eof(); ds.Next()) inicios += ds.FieldByName("DATAAFAST").ComoString() + ";";
    EXPECT_EQ(inicios, "01/01/2025;02/01/2025;05/01/2025;06/01/2025;");
  }
}

TEST_P(RuvDMAfastamentoTeste, ConsultaMostraONomeDoEmpregado) {
  auto& dm = Afastamentos();
  Digitar(dm, Licenca("05/05/2025", "10", {{"DATATERMINO", "06/05/2025"}}));
  dm.Gravar();
  auto& dc = Abrir("TnRuvDCAfastamento");
  auto& ds = dc.nClientDataSet();
  EXPECT_EQ(dc.PegarTipoObjeto(), 2);
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_FALSE(ds.FieldByName("NOMEFUNC").ComoString().empty());
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").DisplayLabel, "Nome Funcionário");
  EXPECT_FALSE(ds.FieldByName("ORIGEMDADO").Visible);
  EXPECT_EQ(dm.PegarJsonConfigExtra().substr(0, 18), "{\"gProrrogaLicMat\"");
}

// The warning of a leave before the latest acquisition period, for the
// session's company only (the company comes from the browser).
TEST_P(RuvDMAfastamentoTeste, DadosDoPeriodoAquisitivoSoDaEmpresaSelecionada) {
  SemearPeriodosDoContrato1();
  auto& dm = Afastamentos();
  EXPECT_EQ(dm.PegarDadosPeriodoAquis(kEmpresaDemo, 1, Data("10/06/2024")),
            R"({"CodigoEmpresa":1,"CodigoFuncContr":1,"Data":"2024-06-10","PeriodoAquis":true})");
  EXPECT_EQ(dm.PegarDadosPeriodoAquis(kEmpresaDemo, 1, Data("10/02/2025")),
            R"({"CodigoEmpresa":0,"CodigoFuncContr":0,"Data":"","PeriodoAquis":false})");
  EXPECT_EQ(Erro([&] { dm.PegarDadosPeriodoAquis(kEmpresaDemo + 1, 1, Data("10/06/2024")); }),
            kMsgEmpresaNaoSelecionada);
  // In import nothing is checked.
  dm.SetImportacao(true);
  dm.VerificarPeriodoAquisPosterior(kEmpresaDemo, 1, Data("10/06/2024"));
  EXPECT_FALSE(dm.AlterarPeriodoAquis().alterar);
}

// What the person sees after saving and after deleting a leave: the module's
// message once, then the warning when the leave starts before the latest
// acquisition period; the periods are opened on the nearest start on or after
// the leave's and freed again.
TEST_P(RuvDMAfastamentoTeste, MensagemEAvisoDoPeriodoAquisitivoDepoisDeGravar) {
  SemearPeriodosDoContrato1();
  const std::string kMensagem = "Períodos posteriores revistos";
  struct Caso {
    const char* inicio;
    const char* periodoMostrado;  // nullptr: no warning
  };
  const Caso casos[] = {
      {"10/06/2024", "01/01/2025"},  // inside the earlier period: the next one
      {"01/01/2024", "01/01/2024"},  // on the earlier period's start: that one
      {"01/01/2025", nullptr},       // on the latest period's start
      {"10/02/2025", nullptr},       // inside the latest period
  };
  auto& dm = Afastamentos();
  auto& ds = dm.nClientDataSet();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.inicio);
    std::vector<std::string> esperadas{kMensagem};
    if (c.periodoMostrado) esperadas.push_back(kMsgPeriodoAquisAnterior);
    const auto conferir = [&](const TnInterlocutorRoteiro& roteiro) {
      std::vector<std::string> mostradas;
      for (const auto& m : roteiro.Mensagens()) mostradas.push_back(m.texto);
      EXPECT_EQ(mostradas, esperadas);
      EXPECT_EQ(dm.Mensagem(), "");
      EXPECT_FALSE(dm.AlterarPeriodoAquis().alterar);
      if (c.periodoMostrado) {
        EXPECT_EQ(dm.AlterarPeriodoAquis().data, Data(c.periodoMostrado));
      }
      for (TnDM* aberto : InstanciasAbertas()) EXPECT_NE(aberto->NomeClasse(), kClassePeriodoAquis);
    };
    auto& aoGravar = Responder();
    dm.AcrescentarMensagem(kMensagem);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, Licenca(c.inicio, "10", {{"DATATERMINO", c.inicio}}));
                dm.Gravar();
              }),
              "");
    conferir(aoGravar);
    auto& aoExcluir = Responder();
    dm.AcrescentarMensagem(kMensagem);
    ds.Delete();
    EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
    conferir(aoExcluir);
  }
}

// The periods after a date, for the current row's contract, re-run on each call.
TEST_P(RuvDMAfastamentoTeste, PeriodosAquisitivosPosterioresAData) {
  SemearPeriodosDoContrato1();
  auto& dm = Afastamentos();
  Digitar(dm, Licenca("10/06/2024", "10", {{"DATATERMINO", "11/06/2024"}}));
  dm.Gravar();
  const struct {
    const char* data;
    const char* inicios;
  } casos[] = {{"31/12/2023", "01/01/2024;01/01/2025;"}, {"01/01/2024", "01/01/2025;"}, {"01/01/2025", ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.data);
    TnClientDataSet& p = dm.AbrirPeriodoAquisPosterior(Data(c.data));
    std::string inicios;
    for (p.First(); !p.Eof(); p.Next()) inicios += p.FieldByName("DATAINICIAL").ComoString() + ";";
    EXPECT_EQ(inicios, c.inicios);
  }
}

// The receipts a leave writes to mark a lost period, and their removal
// (a receipt of the person's own stays).
TEST_P(RuvDMAfastamentoTeste, RecibosQueMarcamOPeriodoPerdido) {
  Esvaziar({"RECIBOFERIAS"});
  const TnData periodo = Data("01/01/2024"), outro = Data("01/01/2025");
  TnRuvDMAfastamento::InserirReciboAfastamentoSeisMeses(kEmpresaDemo, 1, periodo, Data("15/08/2024"));
  TnRuvDMAfastamento::InserirReciboFaltas(kEmpresaDemo, 1, outro, Data("20/03/2025"));
  TnRuvDMAfastamento::InserirReciboLicRemunerada(kEmpresaDemo, 2, periodo, Data("10/05/2024"));
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, DATAFINALFERIAS, DATAPGTO, TIPORECIBO, "
                   "DIASFERIAS, PAGAUMTERCO, ORIGEMDADO, SEQRECIBOFERIAS FROM RECIBOFERIAS ORDER BY 1, 2"),
            "1,01/01/2024,15/08/2024,15/08/2024,15/08/2024,6,0.00,1,1,1;"
            "1,01/01/2025,20/03/2025,20/03/2025,20/03/2025,4,0.00,1,1,1;"
            "2,01/01/2024,10/05/2024,10/05/2024,10/05/2024,8,0.00,1,1,1;");
  ExecutarSQLDireto("UPDATE RECIBOFERIAS SET TIPORECIBO = 1 WHERE CODIGOFUNCCONTR = 2");
  TnRuvDMAfastamento::ExcluirReciboFeriasAfastamento(kEmpresaDemo, 1, periodo);
  TnRuvDMAfastamento::ExcluirReciboFeriasAfastamento(kEmpresaDemo, 2, periodo);
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATAINICIAL, TIPORECIBO FROM RECIBOFERIAS ORDER BY 1, 2"),
            "1,01/01/2025,4;2,01/01/2024,1;");
}

// The stability kinds a context read are read again after the registry is
// saved.
TEST_P(RuvDMAfastamentoTeste, DiasDaEstabilidadeRelidosAposGravarOCadastro) {
  Esvaziar({"ESTABILIDADE"});
  Semear("ESTABILIDADE", {{"CODIGOESTABIL", 3}, {"DESCRESTABIL", "Gestante"}, {"DIAS", 150}});
  EXPECT_EQ(PegarDiasEstabilidade(3), 150);
  EXPECT_EQ(PegarDiasEstabilidade(4), std::nullopt);
  auto& registro = Abrir("TnRuvDMEstabilidade");
  auto& ds = registro.nClientDataSet();
  ds.First();
  ds.Edit();
  DigitarCampo(registro, "DIAS", "120");
  ds.Post();
  EXPECT_EQ(Erro(registro, [&] { registro.Gravar(); }), "");
  EXPECT_EQ(PegarDiasEstabilidade(3), 120);
}

// Ana (contract 1) as a teacher with a teacher contract from 01/03/2025.
TEST_P(RuvDMAfastamentoTeste, DetalheDoProfessorSoParaAfastamentoDeProfessor) {
  Contexto().SetarValorExternalVar("gUtilCalcProf", "1");
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET FORMACALCULO = 2 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  Esvaziar({"FUNCCONTRATOPROF"});
  Semear("FUNCCONTRATOPROF", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOPROFTIPOAULA", 1},
                              {"DATAINICIAL", Data("01/03/2025")}, {"CODIGOMOTIVO", 1}});
  struct Caso {
    int contrato, situacao;
    const char* inicio;
    bool exibe;
  };
  const Caso casos[] = {{1, 5, "05/05/2025", true},    // absences ("99"): a teacher's classes missed
                        {1, 3, "05/05/2025", false},   // sickness benefit: the whole contract is away
                        {1, 8, "05/05/2025", false},   // marriage ("16") too
                        {1, 5, "05/02/2025", false},   // before the teacher contract
                        {2, 5, "05/05/2025", false}};  // not calculated as a teacher
  for (const Caso& c : casos)
    EXPECT_EQ(ExibirDetalheAfastamentoProfessor(1, c.contrato, c.situacao, Data(c.inicio)), c.exibe)
        << c.contrato << "/" << c.situacao << " " << c.inicio;
  Contexto().SetarValorExternalVar("gUtilCalcProf", "0");
  EXPECT_FALSE(ExibirDetalheAfastamentoProfessor(1, 1, 5, Data("05/05/2025")));
  // The teacher page is declared as "Afastamento Professor", linked on the
  // leave's key.
  const TnInfoDetalhe* pagina = nullptr;
  for (const TnInfoDetalhe& info : Afastamentos().InfoDetalhes())
    if (info.classe == kClasseAfastamentoProf) pagina = &info;
  ASSERT_NE(pagina, nullptr);
  EXPECT_EQ(pagina->titulo, "Afastamento Professor");
}

// "Imprimir" only while the form's report is installed; it opens the report
// for the module.
TEST_P(RuvDMAfastamentoTeste, ImprimirSoComORelatorioInstalado) {
  EXPECT_EQ(Abrir("TnRuvDMSituacao").ActionsDataSet().FindAction("actImprimir"), nullptr)
      << "no situation report is installed";
  TnDM* aberto = nullptr;
  RegistrarRelatorio(kRelatorioAfastamento, [&aberto](TnDM& modulo) { aberto = &modulo; });
  auto& dm = Afastamentos();
  TnAction* imprimir = dm.ActionsDataSet().FindAction("actImprimir");
  ASSERT_NE(imprimir, nullptr);
  EXPECT_EQ(imprimir->Caption(), "Imprimir");
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, "Imprimir"); }), "");
  RemoverRelatorio(kRelatorioAfastamento);
  EXPECT_EQ(aberto, &dm);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMAfastamentoTeste);

}  // namespace
}  // namespace nRuvDMAfastamento_U_test
}  // namespace corvane
