#include "nRuvImpXMLVisoes_U.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {
namespace nRuvImpXMLVisoes_U_test {

using namespace fw;
namespace {

class VisoesImpXMLTeste : public fw::teste::TnTesteModulo {
 protected:
  // Opens the class on the demo company with these further selection values.
  TnDMClientDataSet& Modulo(std::string_view classe, const TnParesCampo& selecao = {}) {
    SelecionarDemo();
    for (const auto& [nome, valor] : selecao) Contexto().SetarValorExternalVar(nome, valor);
    return Abrir<TnDMClientDataSet>(classe);
  }
  // The fields a screen shows, in order, ", "-joined.
  static std::string Visiveis(TnDMClientDataSet& dm) {
    std::string s;
    TnClientDataSet& ds = dm.nClientDataSet();
    for (int i = 0; i < ds.FieldCount(); ++i) {
      const TnField& f = ds.Fields(i);
      if (dm.GetDefinicao(f.Nome()).Visible()) s += (s.empty() ? "" : ", ") + f.Nome();
    }
    return s;
  }
  static std::string Nomes(const TnDMClientDataSet& dm) {
    std::string s;
    for (int i = 0; i < dm.nClientDataSet().FieldCount(); ++i)
      s += (i ? ", " : "") + dm.nClientDataSet().Fields(i).Nome();
    return s;
  }
  static std::string Coluna(TnDMClientDataSet& dm, const char* campo) {
    std::string s;
    TnClientDataSet& ds = dm.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next()) s += ds.FieldByName(campo).ComoString() + ";";
    return s;
  }
};

class VisoesImpXMLFatosTeste : public VisoesImpXMLTeste {};

// Every class of both lists: registered under its name, of its kind, with
// one action under no category (no menu item, no right) only while the
// payroll module runs.
TEST_P(VisoesImpXMLFatosTeste, CadaClasseTemUmaAcaoSemCategoriaSoComAFolha) {
  for (std::span<const TnVisaoImpXML> lista : {VisoesTabelasImpXML(), VisoesEventosImpXML()}) {
    std::set<std::string> nomes;
    for (const TnVisaoImpXML& v : lista)
      for (const TnClasseVisao* c : {&v.cadastro, &v.consulta}) {
        if (c->nome.empty()) continue;
        const std::string nome(c->nome);
        SCOPED_TRACE(nome);
        nomes.insert(nome);
        const TnMetaClasse* meta = nFindClass(nome);
        ASSERT_NE(meta, nullptr);
        EXPECT_EQ(meta->Nome(), nome);
        EXPECT_EQ(meta->PegarTipoObjeto(), c == &v.consulta ? 2 : 1);
        TnActionList folha, semFolha;
        meta->GerarPrincAction(folha, {}, {kModuloFolha});
        meta->GerarPrincAction(semFolha, {}, {kModuloFiscal});
        EXPECT_EQ(semFolha.Count(), 0u);
        ASSERT_EQ(folha.Count(), 1u);
        const TnAction* a = folha.FindAction("act" + nome);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Categoria(), "");
        EXPECT_EQ(a->Caption(), c->fatos.caption);
        EXPECT_EQ(a->ClasseDM(), nome);
        EXPECT_FALSE(a->CriarMenu());
        EXPECT_FALSE(a->ControlaDireito());
      }
    EXPECT_EQ(nomes.size(), lista.data() == VisoesTabelasImpXML().data() ? 51u : 12u);
  }
  // The S-1210 payment header's editing module is not this list's.
  EXPECT_EQ(VisaoImpXMLDaClasse("TnRuvDMImpXMLPagamentos"), nullptr);
  ASSERT_NE(VisaoImpXMLDaClasse("TnRuvDCImpXMLPagamentos"), nullptr);
}

// The captions, selections and keys the classes answer, word for word.
TEST_P(VisoesImpXMLFatosTeste, CaptionsSelecoesEChaves) {
  const struct {
    const char* classe;
    const char* caption;
    const char* selecao;
    const char* chave;
  } casos[] = {
      {"TnRuvDMImpXmlDescFolha", "", "CODIGOEMPRESA", "CODIGOEMPRESA;TPDESC;INSTFINANC;NRDOC"},
      {"TnRuvDCImpXmlDescFolha", "Importação Descrição Folha", "CODIGOEMPRESA", "CODIGOEMPRESA;TPDESC;INSTFINANC;NRDOC"},
      {"TnRuvDMImpXmlDesligDescFolha", "Importação Desligamento Descrição Folha", "CODIGOEMPRESA", nullptr},
      {"TnRuvDMImpXmlPagamentosPerAnt", "Pagamento PerAnt", "CODIGOEMPRESA", "CODIGOEMPRESA;CPFTRAB;PERAPUR"},
      {"TnRuvDMImpXMLIntermitente", "Importação Intermitente", "IDEVENTO;CODIGOEMPRESA;CPFTRAB",
       "IDEVENTO;CODIGOEMPRESA;CPFTRAB"},
      {"TnRuvDCImpXMLIntermitente", "Importação Intermitentes", "IDEVENTO;CODIGOEMPRESA;CPFTRAB", nullptr},
      {"TnRuvDMImpXMLDmDevTrab", "Importação Demonstrativo Valores Devidos ao Trabalhador",
       "IDEVENTO;CODIGOEMPRESA;CPFTRAB", "IDEVENTO;CODIGOEMPRESA;CPFTRAB"},
      {"TnRuvDMImpXMLPagamentosDedSusp", "Importação Detalhamento das deduções suspensas", nullptr, nullptr},
      {"TnRuvDCImpXMLPagamentosDedSusp", "Importação Detalhamento das Deduções Suspensas", nullptr, nullptr},
      {"TnRuvDCImpXMLPagamentos", "Importação Pagamentos", "IDEVENTO;CODIGOEMPRESA;CPFTRAB;NRINSC;IDEDMDEV;DTPGTO",
       nullptr},
      {"TnRuvDMImpXMLFechamento", "Importação Fechamento dos Eventos Periódicos", "CODIGOEMPRESA;IDEVENTO;PERAPUR;NRINSC",
       nullptr},
      {"TnRuvDMImpXMLAfastamentoRelac", "Importação Afastamento", "CODIGOEMPRESA;IDEVENTO", "CODIGOEMPRESA;IDEVENTO"},
      {"TnRuvDCImpXMLAltCadastralDep", "Importação alteração cadastral dependente",
       "CODIGOEMPRESA;CPFTRAB;DTALTERACAO;TPDEP;NMDEP;DTNASCTO", nullptr},
      {"TnRuvDMImpXMLExamesComplementares", "Importação Exames Complementares",
       "CODIGOEMPRESA;CPFTRAB;TPEXAMEOCUP;DTASO;DTEXM;PROCREALIZADO", nullptr},
      {"TnRuvDMImpXMLHistoricoContr", "Histórico", "CODIGOEMPRESA", "CODIGOEMPRESA;SEQ"},
      {"TnRuvDCImpXMLHistoricoContr", "Histórico", "", "CODIGOEMPRESA;SEQ"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.classe);
    const TnMetaClasse* meta = nFindClass(c.classe);
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->Fatos()->caption, c.caption);
    if (c.selecao) {
      EXPECT_EQ(meta->PegarVerificaSelecao(), c.selecao);
    }
    TnActionList folha;
    meta->GerarPrincAction(folha, {}, {kModuloFolha});
    EXPECT_EQ(folha.FindAction(std::string("act") + c.classe)->VerificaSelecao(), meta->PegarVerificaSelecao());
    if (c.chave) {
      TnDMClientDataSet& dm = Modulo(c.classe);
      EXPECT_EQ(dm.ChavePrimaria(), c.chave);
      EXPECT_EQ(dm.PegarVerificaSelecao(), meta->PegarVerificaSelecao());
    }
  }
}

// Every column a view names is a column of its table.
TEST_P(VisoesImpXMLFatosTeste, ColunasDasVisoesExistemNasTabelas) {
  for (std::span<const TnVisaoImpXML> lista : {VisoesTabelasImpXML(), VisoesEventosImpXML()})
    for (const TnVisaoImpXML& v : lista) {
      SCOPED_TRACE(std::string(v.tabela));
      const TnTabelaDef* t = TnDicionario::Instancia()->Tabela(std::string(v.tabela));
      ASSERT_NE(t, nullptr);
      for (std::string_view l : {v.colunas, v.foraDaConsulta})
        for (const std::string& c : SepararLista(l, ',')) EXPECT_NE(t->Coluna(c), nullptr) << c;
      for (const std::string& c : SepararLista(v.chave)) EXPECT_NE(t->Coluna(c), nullptr) << c;
    }
}

INSTANTIATE_TEST_SUITE_P(Firebird, VisoesImpXMLFatosTeste, ::testing::Values(fw::teste::kFirebird), fw::teste::NomeDoMotor);

// Each class opens with its columns in order, the twins without the columns
// they leave out, and the table's key columns a view does not list read
// hidden; the shown fields are the view's own.
TEST_P(VisoesImpXMLTeste, CadaClasseAbreComAsColunasDaVisao) {
  for (std::span<const TnVisaoImpXML> lista : {VisoesTabelasImpXML(), VisoesEventosImpXML()})
    for (const TnVisaoImpXML& v : lista)
      for (const TnClasseVisao* c : {&v.cadastro, &v.consulta}) {
        if (c->nome.empty()) continue;
        SCOPED_TRACE(std::string(c->nome));
        const bool consulta = c == &v.consulta;
        TnDMClientDataSet& dm = Modulo(c->nome);
        std::string esperadas;
        for (const std::string& col : ColunasDaVisao(v, consulta)) esperadas += (esperadas.empty() ? "" : ", ") + col;
        EXPECT_EQ(Nomes(dm).substr(0, esperadas.size()), esperadas);
        EXPECT_EQ(dm.ChavePrimaria(), v.chave);
        if (consulta) {
          EXPECT_EQ(dm.nClientDataSet().FindField("DTHORAPROCESSAMENTO"), nullptr);
          EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Insert));
        }
        for (const std::string& extra : SepararLista(Nomes(dm).substr(esperadas.size()), ','))
          EXPECT_FALSE(dm.GetDefinicao(extra).Visible()) << extra;
      }
}

TEST_P(VisoesImpXMLTeste, ColunasOcultasEListaDoTipoDeSalario) {
  TnDMClientDataSet& cat = Modulo("TnRuvDMImpXMLCAT");
  for (const char* oculta : {"CODIGOEMPRESA", "SEQIMPORTACAO", "DTHORAPROCESSAMENTO"})
    EXPECT_FALSE(cat.GetDefinicao(oculta).Visible()) << oculta;
  TnDMClientDataSet& hist = Modulo("TnRuvDMImpXMLHistoricoContr");
  for (const char* oculta : {"IDEVENTO", "SINDICALIZADO", "DESCANOADMISSAO", "SEQIMPORTACAO", "DTHORAPROCESSAMENTO"})
    EXPECT_FALSE(hist.GetDefinicao(oculta).Visible()) << oculta;
  EXPECT_EQ(hist.GetDefinicao("UNDSALFIXO").NomesValores().LegendaDoValor("2").value_or(""), "Comissão/Variável");
  EXPECT_EQ(hist.GetDefinicao("UNDSALFIXO").NomesValores().LegendaDoValor("7").value_or(""), "Bolsista");
  EXPECT_EQ(hist.nClientDataSet().FieldByName("QTDHRSSEM").Rotulo(), "Quantidade de Horas ");
  // The transaction of a staged row is one of the company's eSocial transactions.
  for (const char* classe : {"TnRuvDMImpXMLCAT", "TnRuvDCImpXMLDeslig", "TnRuvDMImpXMLHistoricoContr",
                             "TnRuvDCImpXMLAfastamentoRelac"}) {
    SCOPED_TRACE(classe);
    const TnFieldDefinicao& d = Modulo(classe).GetDefinicao("CODIGOTRANSACAO");
    EXPECT_EQ(d.LinkLookupCadastro(), "TnRuvDMeSocialTransacao");
    EXPECT_EQ(d.LinkLookupDataSetNome(), "TnRuvDCeSocialTransacao");
    EXPECT_EQ(d.LinkLookupKeyFields(), "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO");
  }
}

// A view that asks for the whole key opens on that key's rows; the contract
// history's asks only for the company.
TEST_P(VisoesImpXMLTeste, SelecaoAbreSoAsLinhasDaChave) {
  Esvaziar({"IMPXMLAFASTAMENTORELAC", "IMPXMLHISTORICOCONTR"});
  for (const char* id : {"ID1", "ID2"}) {
    Semear("IMPXMLAFASTAMENTORELAC", {{"CODIGOEMPRESA", 1}, {"IDEVENTO", id}, {"CPFTRAB", "52998224725"}});
    Semear("IMPXMLAFASTAMENTORELAC", {{"CODIGOEMPRESA", 2}, {"IDEVENTO", id}, {"CPFTRAB", "52998224725"}});
  }
  for (int seq : {2, 1}) Semear("IMPXMLHISTORICOCONTR", {{"CODIGOEMPRESA", 1}, {"SEQ", seq}});
  Semear("IMPXMLHISTORICOCONTR", {{"CODIGOEMPRESA", 2}, {"SEQ", 3}});
  EXPECT_EQ(Coluna(Modulo("TnRuvDMImpXMLAfastamentoRelac", {{"IDEVENTO", "ID2"}}), "IDEVENTO"), "ID2;");
  EXPECT_EQ(Coluna(Modulo("TnRuvDMImpXMLHistoricoContr"), "SEQ"), "1;2;");
  EXPECT_EQ(Coluna(Modulo("TnRuvDCImpXMLHistoricoContr"), "SEQ"), "1;2;3;");
}

// A change made through a view whose key leaves out the demonstrative (or
// the day) reaches the one row changed, not every row of the worker's event.
TEST_P(VisoesImpXMLTeste, AlteracaoPelaVisaoGravaSoALinhaAlterada) {
  Esvaziar({"IMPXMLDMDEVTRAB", "IMPXMLINTERMITENTE"});
  for (const char* dm : {"DM1", "DM2"})
    Semear("IMPXMLDMDEVTRAB", {{"CODIGOEMPRESA", 1}, {"IDEVENTO", "EV"}, {"CPFTRAB", "52998224725"},
                               {"IDEDMDEV", dm}, {"CODCBO", "111111"}});
  for (int dia : {3, 4})
    Semear("IMPXMLINTERMITENTE", {{"CODIGOEMPRESA", 1}, {"IDEVENTO", "EV"}, {"CPFTRAB", "52998224725"}, {"DIA", dia}});
  TnDMClientDataSet& dmdev = Modulo("TnRuvDMImpXMLDmDevTrab");
  TnClientDataSet& ds = dmdev.nClientDataSet();
  ASSERT_TRUE(ds.Locate("IDEDMDEV", {TnValor("DM2")}));
  ds.Edit();
  ds.FieldByName("CODCBO").DefinirValor(TnValor("222222"));
  ds.Post();
  dmdev.Gravar();
  EXPECT_EQ(Linhas("SELECT IDEDMDEV, CODCBO FROM IMPXMLDMDEVTRAB ORDER BY IDEDMDEV"), "DM1,111111;DM2,222222;");

  TnDMClientDataSet& interm = Modulo("TnRuvDMImpXMLIntermitente");
  TnClientDataSet& di = interm.nClientDataSet();
  ASSERT_TRUE(di.Locate("DIA", {TnValor(4)}));
  di.Delete();
  interm.Gravar();
  EXPECT_EQ(Linhas("SELECT DIA FROM IMPXMLINTERMITENTE"), "3;");
}

// The command line and the web client name the row by the view's key or by
// the table's, which picks one demonstrative; a change reaches that row only.
TEST_P(VisoesImpXMLTeste, AlteracaoPelaChaveDaTabelaEscolheUmDemonstrativo) {
  Esvaziar({"IMPXMLDMDEVTRAB"});
  for (const char* dm : {"DM1", "DM2"})
    Semear("IMPXMLDMDEVTRAB", {{"CODIGOEMPRESA", 1}, {"IDEVENTO", "EV"}, {"CPFTRAB", "52998224725"},
                               {"IDEDMDEV", dm}, {"CODCBO", "111111"}});
  TnDMClientDataSet& dm = Modulo("TnRuvDMImpXMLDmDevTrab");
  const TnParesCampo chave{{"IDEVENTO", "EV"}, {"CODIGOEMPRESA", "1"}, {"CPFTRAB", "52998224725"},
                           {"IDEDMDEV", "DM2"}};
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, chave, {{"CODCBO", "333333"}}); }), "");
  EXPECT_EQ(Linhas("SELECT IDEDMDEV, CODCBO FROM IMPXMLDMDEVTRAB ORDER BY IDEDMDEV"), "DM1,111111;DM2,333333;");
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, {{"IDEDMDEV", "DM2"}}, {{"CODCBO", "1"}}); }),
            "Informe a chave completa do registro, e só ela: IDEVENTO=VALOR CODIGOEMPRESA=VALOR CPFTRAB=VALOR");
}

// The deduction views read neither the event nor the worker their table
// requires: they take no new row; the other views do.
TEST_P(VisoesImpXMLTeste, VisaoSemAsColunasObrigatoriasNaoIncluiLinhas) {
  for (const char* classe : {"TnRuvDMImpXmlDescFolha", "TnRuvDMImpXmlDesligDescFolha"})
    EXPECT_FALSE(Modulo(classe).ActionHabilitada(TnDataSetAction::Insert)) << classe;
  for (const char* classe : {"TnRuvDMImpXMLMultiplosVinculos", "TnRuvDMImpXMLCAT", "TnRuvDMImpXMLHistoricoContr"})
    EXPECT_TRUE(Modulo(classe).ActionHabilitada(TnDataSetAction::Insert)) << classe;
}

// The previous-period adjustment refuses a row without its event and saves
// nothing; with it the row is saved.
TEST_P(VisoesImpXMLTeste, AjusteDePeriodoAnteriorExigeOEvento) {
  Esvaziar({"IMPXMLPAGAMENTOSPERANT"});
  TnDMClientDataSet& dm = Modulo("TnRuvDMImpXmlPagamentosPerAnt");
  const TnParesCampo base{{"CODIGOEMPRESA", "1"}, {"CPFTRAB", "52998224725"}, {"PERAPUR", "2025-06"}};
  const std::string erro = Erro(dm, [&] {
    Digitar(dm, base);
    dm.Gravar();
  });
  EXPECT_EQ(erro.substr(0, erro.find(':')), "IDEVENTO") << erro;
  EXPECT_EQ(Linhas("SELECT CPFTRAB FROM IMPXMLPAGAMENTOSPERANT"), "");
  TnParesCampo completo = base;
  completo.push_back({"IDEVENTO", "ID1210"});
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, completo);
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CPFTRAB, IDEVENTO FROM IMPXMLPAGAMENTOSPERANT"), "52998224725,ID1210;");
}

TAVIREL_NOS_DOIS_MOTORES(VisoesImpXMLTeste);

}  // namespace
}  // namespace nRuvImpXMLVisoes_U_test
}  // namespace corvane
