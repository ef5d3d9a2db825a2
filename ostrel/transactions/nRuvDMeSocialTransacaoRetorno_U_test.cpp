#include "nRuvDMeSocialTransacaoRetorno_U.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

#include "nRuvDPeSocialTransacaoRetorno_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nCamposTabela_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {
namespace nRuvDMeSocialTransacaoRetorno_U_test {
namespace {

constexpr int kEmpresa = fw::teste::kEmpresaDemo;

class TransacaoRetornoTeste : public fw::teste::TnTesteModulo {
 protected:
  void TearDown() override {
    unsetenv(kVariavelSiteAjuda);
    unsetenv(kVariavelAjudaReinf);
    fw::teste::TnTesteModulo::TearDown();
  }
  std::int64_t Transacao(const char* evento = "S-9001") {
    const std::int64_t codigo = 830000 + ++n_;
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", fw::TnValor(kEmpresa)},
                                {"CODIGOESOCIALTRANSACAO", fw::TnValor(codigo)},
                                {"ESCRITURACAO", fw::TnValor(1)},
                                {"STATUS", fw::TnValor(3)},
                                {"EVENTO", fw::TnValor(std::string(evento))},
                                {"OPERACAO", fw::TnValor(1)}});
    return codigo;
  }
  void Ocorrencia(std::int64_t transacao, const char* codigo, int seq, int tipo, const char* formulario = "",
                  const char* localizacao = "", const char* descricao = "") {
    Semear("ESOCIALTRANSACAORETORNO", {{"CODIGOEMPRESA", fw::TnValor(kEmpresa)},
                                       {"CODIGOESOCIALTRANSACAO", fw::TnValor(transacao)},
                                       {"CODIGOOCORRENCIA", fw::TnValor(std::string(codigo))},
                                       {"SEQ", fw::TnValor(seq)},
                                       {"TIPO", fw::TnValor(tipo)},
                                       {"NOMEFORMULARIO", fw::TnValor(std::string(formulario))},
                                       {"NOMECAMPOFOCO", fw::TnValor(std::string("SEQ"))},
                                       {"LOCALIZACAO", fw::TnValor(std::string(localizacao))},
                                       {"DESCRICAO", fw::TnValor(std::string(descricao))}});
  }
  void Dado(std::int64_t transacao, const char* tabela, const char* campo, const std::string& valor) {
    Semear("ESOCIALDADOS", {{"CODIGOEMPRESA", fw::TnValor(kEmpresa)},
                            {"CODIGOESOCIALTRANSACAO", fw::TnValor(transacao)},
                            {"TABELA", fw::TnValor(std::string(tabela))},
                            {"CAMPO", fw::TnValor(std::string(campo))},
                            {"VALOR", fw::TnValor(valor)}});
  }
  // The list on the occurrence of the transaction.
  TnRuvDMeSocialTransacaoRetorno& Lista(std::int64_t transacao, const char* classe = "TnRuvDMeSocialTransacaoRetorno") {
    auto& dm = Abrir<TnRuvDMeSocialTransacaoRetorno>(classe);
    dm.Refresh();
    EXPECT_TRUE(dm.nClientDataSet().Locate("CODIGOESOCIALTRANSACAO", {fw::TnValor(transacao)}));
    return dm;
  }
  std::map<std::string, std::int64_t> Chave(std::int64_t transacao, const std::string& tabela,
                                            const std::vector<std::string>& chave) {
    return ValoresChaveCadastro(Conexao(), kEmpresa, transacao, tabela, chave);
  }
  std::size_t Abertas() { return fw::InstanciasDM(Contexto()).InstanciasAbertas().size(); }

 private:
  int n_ = 0;
};

// The warning reads "Advertência" in the eSocial list, "Aviso" in the
// EFD-Reinf list and every form that derives from it; the lists order by
// the occurrence code, take no insertion and keep the company column for
// the lists not worked per company.
TEST_P(TransacaoRetornoTeste, TipoPorEscrituracaoEOrdemDaLista) {
  const std::int64_t t = Transacao();
  Ocorrencia(t, "900", 1, 2);
  Ocorrencia(t, "100", 2, 1);
  struct Caso {
    const char* classe;
    const char* aviso;
  };
  for (const Caso& c : {Caso{"TnRuvDMeSocialTransacaoRetorno", "Advertência"},
                        Caso{"TnRuvDMEFDReinfTransacaoRetorno", "Aviso"},
                        Caso{"TnRuvDMEFDReinfTransacaoRetornoPendente", "Aviso"},
                        Caso{"TnRuvDMeSocialTransacaoRetornoEnviadas", "Aviso"},
                        Caso{"TnRuvDMeSocialTransacaoRetornoValidadas", "Aviso"},
                        Caso{"TnRuvDMeSocialTransacaoRetornoRejeitadasDuplicidade", "Aviso"},
                        Caso{"TnRuvDMeSocialTransacaoRetornoRejeitadasIntervencao", "Aviso"},
                        Caso{"TnRuvDMEFDReinfTransacaoRetornoAreaTrabalho", "Aviso"}}) {
    SCOPED_TRACE(c.classe);
    auto& dm = Lista(t, c.classe);
    const fw::TnNomesValores& tipos = dm.GetDefinicao("TIPO").NomesValores();
    EXPECT_EQ(tipos.LegendaDoValor("2"), c.aviso);
    EXPECT_EQ(tipos.LegendaDoValor("1"), "Erro");
    EXPECT_EQ(tipos.LegendaDoValor("0"), "Nenhum");
    EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOOCORRENCIA").ComoString(), "100");
    EXPECT_FALSE(dm.ActionHabilitada(fw::TnDataSetAction::Insert));
    EXPECT_EQ(dm.GetDefinicao("TIPO").Hint(), kDicaAbrirCadastro);
    EXPECT_TRUE(dm.nClientDataSet().FieldByName(kCampoAbrirDocs).Visible);
  }
  EXPECT_EQ(Abrir<TnRuvDMeSocialTransacaoRetorno>("TnRuvDMEFDReinfTransacaoRetorno").ClasseConsulta(),
            "nRuvDCEFDReinfTransacaoRetorno");
  EXPECT_EQ(Abrir<TnRuvDMeSocialTransacaoRetorno>("TnRuvDMEFDReinfTransacaoRetornoAreaTrabalho").PegarVerificaSelecao(),
            "");
}

// In the web front end: no registration button, no help column; help is the
// toolbar's action.
TEST_P(TransacaoRetornoTeste, NaNuvemAjudaSoPelaBarra) {
  fw::ModosHost(Contexto()).cloud = true;
  auto& dm = Abrir<TnRuvDMeSocialTransacaoRetorno>("TnRuvDMEFDReinfTransacaoRetorno");
  EXPECT_FALSE(dm.nClientDataSet().FieldByName(kCampoAbrirDocs).Visible);
  EXPECT_EQ(dm.ActionsDataSet().FindAction("actAbrirCadastro"), nullptr);
  ASSERT_NE(dm.ActionsDataSet().FindAction("actAjuda"), nullptr);
  EXPECT_EQ(dm.ActionsDataSet().FindAction("actAjuda")->Hint(), "Abrir ajuda do retorno");
  EXPECT_EQ(dm.ClasseConsulta(), "");
}

// The process lists one transaction's occurrences by SEQ, all ten columns,
// read only after the run; the demo's S-1005 shows its warning.
TEST_P(TransacaoRetornoTeste, ProcessoListaOcorrenciasPorSeq) {
  const std::int64_t t = Transacao();
  Ocorrencia(t, "100", 2, 1);
  Ocorrencia(t, "900", 1, 2, "", "/eSocial/evtTabRubrica", "Ação não permitida");
  const std::int64_t outra = Transacao();
  Ocorrencia(outra, "300", 1, 1);
  report::TnSubProcesso p("TnRuvDPeSocialTransacaoRetorno");
  p->SetMsgTreeExibir(false);
  p->DefinirParametro("pCodigoEmpresa", std::to_string(kEmpresa));
  p->DefinirParametro("pCODIGOESOCIALTRANSACAO", std::to_string(t));
  ASSERT_TRUE(p->ExecutarProcesso());
  auto& processo = dynamic_cast<TnRuvDPeSocialTransacaoRetorno&>(*p);
  fw::TnClientDataSet& g = processo.Retornos();
  ASSERT_EQ(g.RecordCount(), 2);
  g.First();
  EXPECT_EQ(g.FieldByName("SEQ").ComoInteger(), 1);
  EXPECT_EQ(g.FieldByName("CODIGOOCORRENCIA").ComoString(), "900");
  EXPECT_EQ(g.FieldByName("TIPO").DisplayText(), "Advertência");
  EXPECT_EQ(g.FieldByName("DESCRICAO").ComoString(), "Ação não permitida");
  EXPECT_EQ(g.FieldByName("LOCALIZACAO").ComoString(), "/eSocial/evtTabRubrica");
  EXPECT_FALSE(g.FieldByName("CODIGOEMPRESA").Visible);
  EXPECT_EQ(g.FieldByName("SEQ").DisplayLabel, "Seq");
  EXPECT_TRUE(g.ReadOnly);

  // A transaction typed as something else than a number lists nothing.
  p->DefinirParametro("pCODIGOESOCIALTRANSACAO", "12a");
  ASSERT_TRUE(p->ExecutarProcesso());
  EXPECT_EQ(processo.Retornos().RecordCount(), 0);

  const std::string s1005 = Linhas(
      "SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND EVENTO = 'S-1005' AND "
      "OPERACAO <> 6 AND STATUS = 15");
  ASSERT_FALSE(s1005.empty());
  p->DefinirParametro("pCODIGOESOCIALTRANSACAO", s1005.substr(0, s1005.find(';')));
  ASSERT_TRUE(p->ExecutarProcesso());
  ASSERT_EQ(processo.Retornos().RecordCount(), 1);
  EXPECT_EQ(processo.Retornos().FieldByName("TIPO").DisplayText(), "Advertência");
}

// The key values: from the registration's own table with the company added;
// from another table the common key fields of the joined record; nothing
// when the tables share no key field; stored names that the dictionary does
// not declare never reach a statement; a value that is not an integer and a
// repeated field raise.
TEST_P(TransacaoRetornoTeste, ValoresDaChaveDoCadastro) {
  const std::vector<std::string> chave = {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "CODIGOOCORRENCIA", "SEQ"};
  const std::int64_t propria = Transacao();
  Dado(propria, "ESOCIALTRANSACAORETORNO", "CODIGOESOCIALTRANSACAO", std::to_string(propria));
  EXPECT_EQ(Chave(propria, "ESOCIALTRANSACAORETORNO", chave),
            (std::map<std::string, std::int64_t>{{"CODIGOEMPRESA", kEmpresa}, {"CODIGOESOCIALTRANSACAO", propria}}));

  const std::int64_t origem = Transacao();
  Ocorrencia(origem, "100", 1, 1);
  Dado(origem, "ESOCIALTRANSACAO", "CODIGOESOCIALTRANSACAO", std::to_string(origem));
  Dado(origem, "ESOCIALTRANSACAO", "CODIGOFUNCCONTR", "7");  // not ESOCIALTRANSACAO's: left out
  EXPECT_EQ(Chave(origem, "ESOCIALTRANSACAORETORNO", chave),
            (std::map<std::string, std::int64_t>{{"CODIGOEMPRESA", kEmpresa}, {"CODIGOESOCIALTRANSACAO", origem}}));
  EXPECT_TRUE(Chave(origem, "ESOCIALTRANSACAORETORNO", {"CODIGOOCORRENCIA", "SEQ"}).empty());
  EXPECT_TRUE(Chave(Transacao(), "ESOCIALTRANSACAORETORNO", chave).empty());  // no data

  const std::int64_t tabelaEstranha = Transacao();
  Dado(tabelaEstranha, "ESOCIALTRANSACAO E, ESOCIALXML", "CODIGOESOCIALTRANSACAO", "1");
  EXPECT_TRUE(Chave(tabelaEstranha, "ESOCIALTRANSACAORETORNO", chave).empty());

  const std::int64_t campoEstranho = Transacao();
  Dado(campoEstranho, "ESOCIALTRANSACAO", "CODIGOESOCIALTRANSACAO = 0 OR 1", "1");
  EXPECT_TRUE(Chave(campoEstranho, "ESOCIALTRANSACAORETORNO", chave).empty());

  const std::int64_t repetido = Transacao();
  Dado(repetido, "ESOCIALTRANSACAORETORNO", "CODIGOESOCIALTRANSACAO", "1");
  Dado(repetido, "ESOCIALTRANSACAORETORNO", "codigoesocialtransacao", "2");
  EXPECT_NE(Erro([&] { Chave(repetido, "ESOCIALTRANSACAORETORNO", chave); }).find("repetido nos dados da transação"),
            std::string::npos);

  const std::int64_t texto = Transacao();
  Dado(texto, "ESOCIALTRANSACAO", "CODIGOESOCIALTRANSACAO", "1 OR 1=1");
  EXPECT_EQ(Erro([&] { Chave(texto, "ESOCIALTRANSACAORETORNO", chave); }),
            "'1 OR 1=1' não é um valor inteiro válido para o campo CODIGOESOCIALTRANSACAO.");
}

// The double click: nothing without a form; "Formulário não encontrado!"
// for a class without an action here; positioned on the record the key
// values name, its field focused; opened on the first record when nothing
// positions it; the registration's instance gone on every path.
TEST_P(TransacaoRetornoTeste, AbrirCadastroDaOcorrencia) {
  const std::int64_t sem = Transacao();
  Ocorrencia(sem, "100", 1, 1);
  const std::int64_t desconhecido = Transacao();
  Ocorrencia(desconhecido, "100", 1, 1, "TnRuvDMNaoInstalado");
  const std::int64_t posicionada = Transacao();
  Ocorrencia(posicionada, "100", 1, 1, "TnRuvDMeSocialTransacaoRetorno");
  Dado(posicionada, "ESOCIALTRANSACAORETORNO", "CODIGOESOCIALTRANSACAO", std::to_string(posicionada));
  const std::int64_t primeira = Transacao();
  Ocorrencia(primeira, "100", 1, 1, "TnRuvDMeSocialTransacaoRetorno");
  Dado(primeira, "TABELANAODECLARADA", "CODIGOESOCIALTRANSACAO", "1");
  const std::int64_t invalida = Transacao();
  Ocorrencia(invalida, "100", 1, 1, "TnRuvDMeSocialTransacaoRetorno");
  Dado(invalida, "ESOCIALTRANSACAORETORNO", "CODIGOESOCIALTRANSACAO", "abc");

  auto& semForm = Lista(sem);
  const std::size_t antes = Abertas();
  EXPECT_EQ(Erro([&] { semForm.AbrirCadastro(); }), "");
  EXPECT_FALSE(fw::RetirarPedidoCadastro(semForm));

  auto& naoInstalado = Lista(desconhecido);
  EXPECT_EQ(Erro([&] { naoInstalado.AbrirCadastro(); }), kFormularioNaoEncontrado);

  auto& lista = Lista(posicionada);
  ASSERT_EQ(Erro([&] { lista.AbrirCadastro(); }), "");
  auto pedido = fw::RetirarPedidoCadastro(lista);
  ASSERT_TRUE(pedido);
  EXPECT_EQ(pedido->classe, "TnRuvDMeSocialTransacaoRetorno");
  EXPECT_EQ(pedido->campoFoco, "SEQ");
  ASSERT_GE(pedido->chave.size(), 2u);
  EXPECT_EQ(pedido->chave[0], (std::pair<std::string, std::string>{"CODIGOEMPRESA", "1"}));
  EXPECT_EQ(pedido->chave[1], (std::pair<std::string, std::string>{"CODIGOESOCIALTRANSACAO", std::to_string(posicionada)}));
  EXPECT_EQ(Abertas(), antes);

  auto& naPrimeira = Lista(primeira);
  ASSERT_EQ(Erro([&] { naPrimeira.AbrirCadastro(); }), "");
  pedido = fw::RetirarPedidoCadastro(naPrimeira);
  ASSERT_TRUE(pedido);
  const std::string primeiraLinha = Linhas(
      "SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAORETORNO ORDER BY CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, "
      "CODIGOOCORRENCIA, SEQ");
  ASSERT_GE(pedido->chave.size(), 2u);
  EXPECT_EQ(primeiraLinha.substr(0, primeiraLinha.find(';')), pedido->chave[1].second);
  EXPECT_EQ(Abertas(), antes);

  auto& comErro = Lista(invalida);
  EXPECT_NE(Erro([&] { comErro.AbrirCadastro(); }).find("não é um valor inteiro"), std::string::npos);
  EXPECT_FALSE(fw::RetirarPedidoCadastro(comErro));
  EXPECT_EQ(Abertas(), antes);
}

// The help page: the key of the location, else of the description, on the
// installation's https help site; nothing without one; EFD-Reinf lists its
// fixed page whatever the row.
TEST_P(TransacaoRetornoTeste, AjudaDaOcorrencia) {
  const std::int64_t local = Transacao();
  Ocorrencia(local, "100", 1, 1, "", "/eSocial/evtTabRubrica[1]/infoRubrica/inclusao", "Texto");
  const std::int64_t descricao = Transacao();
  Ocorrencia(descricao, "100", 1, 1, "", "", "Código inválido!");

  auto& semSite = Lista(local);
  semSite.AbrirAjuda();
  EXPECT_FALSE(fw::RetirarPedidoEndereco(semSite));

  setenv(kVariavelSiteAjuda, "https://ajuda.example/", 1);
  auto& peloLocal = Lista(local);
  peloLocal.AbrirAjuda();
  EXPECT_EQ(fw::RetirarPedidoEndereco(peloLocal), "https://ajuda.example/docs/page/chave/evtTabRubrica.infoRubrica.inclusao");
  auto& pelaDescricao = Lista(descricao);
  pelaDescricao.AbrirAjuda();
  EXPECT_EQ(fw::RetirarPedidoEndereco(pelaDescricao), "https://ajuda.example/docs/page/chave/codigo-invalido");

  setenv(kVariavelSiteAjuda, "javascript:alert(1)", 1);
  auto& inseguro = Lista(descricao);
  inseguro.AbrirAjuda();
  EXPECT_FALSE(fw::RetirarPedidoEndereco(inseguro));

  setenv(kVariavelAjudaReinf, "https://ajuda.example/reinf", 1);
  auto& reinf = Lista(local, "TnRuvDMEFDReinfTransacaoRetorno");
  reinf.AbrirAjuda();
  EXPECT_EQ(fw::RetirarPedidoEndereco(reinf), "https://ajuda.example/reinf");
  EXPECT_FALSE(fw::RetirarPedidoEndereco(reinf));  // taken once

  // Only an https address ever reaches the person's browser.
  for (const char* endereco : {"javascript:alert(1)", "file:///etc/passwd", "http://ajuda.example", "https://a b"})
    EXPECT_THROW(fw::PedirAberturaEndereco(reinf, endereco), std::invalid_argument) << endereco;
  EXPECT_FALSE(fw::RetirarPedidoEndereco(reinf));
}

// The menu facts: the lists under "01 Cadastros" at 131 with no entry (the
// EFD-Reinf ones without rights control), the lookups with entries of their
// own at 9, the process at 131 with its entry, asking for the company.
TEST_P(TransacaoRetornoTeste, FatosDasClasses) {
  using D = fw::TnDireitoClasse;
  struct Caso {
    const char* classe;
    const char* categoria;
    const char* caption;
    int ordem;
    D direito;
    bool menu;
    const char* selecao;
  };
  const char* reinf = "Transações Retorno - Reinf";
  for (const Caso& c : {
           Caso{"TnRuvDMeSocialTransacaoRetorno", "01 Cadastros", "Transações Retorno - eSocial", 131, D::Proprio, false, ""},
           Caso{"TnRuvDMEFDReinfTransacaoRetorno", "01 Cadastros", reinf, 131, D::NaoControlado, false, ""},
           Caso{"TnRuvDMEFDReinfTransacaoRetornoPendente", "01 Cadastros", reinf, 131, D::NaoControlado, false, ""},
           Caso{"TnRuvDMeSocialTransacaoRetornoEnviadas", "01 Cadastros", reinf, 131, D::NaoControlado, false, ""},
           Caso{"TnRuvDMeSocialTransacaoRetornoValidadas", "01 Cadastros", reinf, 131, D::NaoControlado, false, ""},
           Caso{"TnRuvDMeSocialTransacaoRetornoRejeitadasDuplicidade", "01 Cadastros", reinf, 131, D::NaoControlado, false,
                ""},
           Caso{"TnRuvDMeSocialTransacaoRetornoRejeitadasIntervencao", "01 Cadastros", reinf, 131, D::NaoControlado, false,
                ""},
           Caso{"TnRuvDMEFDReinfTransacaoRetornoAreaTrabalho", "01 Cadastros", reinf, 131, D::NaoControlado, false, ""},
           Caso{"TnRuvDCeSocialTransacaoRetorno", "01 Cadastros\\00 Consultas", "Transações Retorno - eSocial", 9,
                D::NaoControlado, true, "CodigoEmpresa"},
           Caso{"TnRuvDCEFDReinfTransacaoRetorno", "03 Consultas", reinf, 9, D::NaoControlado, true, "CodigoEmpresa"},
           Caso{"TnRuvDPeSocialTransacaoRetorno", "01 Cadastros", "Transações Retorno - eSocial", 131, D::Proprio, true,
                "CodigoEmpresa"},
       }) {
    SCOPED_TRACE(c.classe);
    const fw::TnMetaClasse* meta = fw::nFindClass(c.classe);
    ASSERT_NE(meta, nullptr);
    ASSERT_NE(meta->Fatos(), nullptr);
    EXPECT_EQ(meta->Fatos()->categoria.caminho, c.categoria);
    EXPECT_EQ(meta->Fatos()->caption, c.caption);
    EXPECT_EQ(meta->Fatos()->ordem, c.ordem);
    EXPECT_EQ(meta->Fatos()->direito, c.direito);
    EXPECT_EQ(meta->Fatos()->criarMenu, c.menu);
    EXPECT_EQ(meta->PegarVerificaSelecao(), c.selecao);
  }
}

// Which key fields a table declares, as the dictionary spells them.
TEST_P(TransacaoRetornoTeste, CamposDeclaradosNaTabela) {
  EXPECT_EQ(payroll::VerificarExisteCamposNaTabela("esocialtransacao", "codigoempresa; SEQ;CODIGOESOCIALTRANSACAO;CODIGOEMPRESA"),
            "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO");
  EXPECT_EQ(payroll::VerificarExisteCamposNaTabela("ESOCIALTRANSACAO", "SEQ"), "");
  EXPECT_EQ(payroll::VerificarExisteCamposNaTabela("NAODECLARADA", "CODIGOEMPRESA"), "");
}

TAVIREL_NOS_DOIS_MOTORES(TransacaoRetornoTeste);

}  // namespace
}  // namespace nRuvDMeSocialTransacaoRetorno_U_test
}  // namespace ostrel
