#include "nRuvDMeSocialXML_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/bookkeeping/nAssinadorCertificado_U.h"
#include "platform/bookkeeping/nCertificadoAutoAssinado_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nFormatarXML_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nRuvDMeSocialXML_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;

namespace {

using namespace fw;

using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr const char* kXMLDigitado =
    "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v_S_01_03_00\">\n"
    "  <evtInfoEmpregador Id=\"ID1000000000000002024050108000000001\">\n"
    "    <ideEmpregador>\n"
    "      <tpInsc>1</tpInsc>\n"
    "      <nrInsc>12345678</nrInsc>\n"
    "    </ideEmpregador>\n"
    "  </evtInfoEmpregador>\n"
    "</eSocial>";

class EditorXMLTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    // The selection is the payroll library's: the demo company as it publishes it.
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }
  // The demo's transaction of the event in the status (with its XML when asked).
  std::int64_t Demo(const char* evento, int status, bool comXML = false) {
    auto l = Conexao().Abrir(
        std::string("SELECT T.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO T WHERE T.CODIGOEMPRESA = 1 AND "
                    "T.EVENTO = :V AND T.STATUS = :S") +
            (comXML ? " AND EXISTS (SELECT 1 FROM ESOCIALXML X WHERE X.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
                      "X.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO AND X.XML IS NOT NULL)"
                    : "") +
            " ORDER BY T.CODIGOESOCIALTRANSACAO",
        {{"V", std::string(evento)}, {"S", status}});
    return l->IsEmpty() ? 0 : l->Fields(0).ComoInt64();
  }
  // The stored value of the transaction's XML column, as it is in the table.
  std::string Armazenado(std::int64_t codigo, const char* coluna = "XML") {
    auto l = Conexao().Abrir(std::string("SELECT ") + coluna +
                                 " FROM ESOCIALXML WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = :T",
                             {{"T", codigo}});
    if (l->IsEmpty()) return "(sem linha)";
    return l->Fields(0).EhNulo() ? "(nulo)" : l->Fields(0).ComoString();
  }
  void GuardarXML(std::int64_t codigo, const std::string& xml) { GravarXMLTransacao(Conexao(), 1, codigo, xml); }
  // The editor from the menu on the transaction's row.
  TnRuvDMeSocialXML& EditorNa(std::int64_t codigo) {
    auto& dm = dynamic_cast<TnRuvDMeSocialXML&>(InstanciasDM(Contexto()).CriarDMNovo("TnRuvDMeSocialXML"));
    LocalizarRegistroUnico(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOESOCIALTRANSACAO", std::to_string(codigo)}});
    return dm;
  }
  // What typing the XML and saving it, as the command line's update does, gives.
  std::string Atualizar(TnRuvDMeSocialXML& dm, const std::string& xml) {
    return Erro(dm, [&] {
      DigitarCampo(dm, "XML", xml);
      GravarRegistro(dm);
    });
  }
  std::string Acao(TnRuvDMeSocialXML& dm, const char* nome) {
    return Erro([&] { ExecutarAcaoModulo(dm, nome); });
  }
};

TEST_P(EditorXMLTeste, SoOXMLDeUmaTransacaoAgendadaEhSalvoComprimidoEVoltaIgual) {
  const std::int64_t processada = Demo("S-1000", kStatusProcessado, true);
  const std::int64_t agendada = Demo("S-1000", kStatusAgendada);
  ASSERT_NE(processada, 0);
  ASSERT_NE(agendada, 0);
  GuardarXML(agendada, "<eSocial><evtInfoEmpregador><ideEmpregador><tpInsc>1</tpInsc></ideEmpregador>"
                       "</evtInfoEmpregador></eSocial>");

  // The processed event keeps the XML it was sent with.
  const std::string enviado = Armazenado(processada);
  auto& recusado = EditorNa(processada);
  EXPECT_THAT(recusado.nClientDataSet().FieldByName("XML").ComoString(), StartsWith("<"));
  EXPECT_EQ(Atualizar(recusado, kXMLDigitado), std::string("XML: ") + kErroSoAgendadas);
  EXPECT_EQ(Armazenado(processada), enviado);
  // The refused row keeps the text typed, not its stored form.
  EXPECT_EQ(recusado.nClientDataSet().ChangeCount(), 0);

  auto& dm = EditorNa(agendada);
  // Shown indented, and showing it changes nothing.
  EXPECT_EQ(dm.nClientDataSet().FieldByName("XML").ComoString(),
            "<eSocial>\n  <evtInfoEmpregador>\n    <ideEmpregador>\n      <tpInsc>1</tpInsc>\n    </ideEmpregador>\n"
            "  </evtInfoEmpregador>\n</eSocial>");
  EXPECT_EQ(dm.nClientDataSet().ChangeCount(), 0);
  EXPECT_EQ(Atualizar(dm, kXMLDigitado), "");
  const std::string guardado = Armazenado(agendada);
  EXPECT_THAT(guardado, ::testing::Not(StartsWith("<")));
  EXPECT_EQ(DescompactarXML(guardado), kXMLDigitado);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("XML").ComoString(), kXMLDigitado);

  // An XML emptied is saved empty, never compressed.
  EXPECT_EQ(Atualizar(dm, ""), "");
  EXPECT_THAT(Armazenado(agendada), ::testing::AnyOf("(nulo)", ""));
}

TEST_P(EditorXMLTeste, AcoesConferemASituacaoDaTransacao) {
  static const std::shared_ptr<ITnAssinadorXML> assinador = CriarAssinadorCertificado(
      TnCertificadoDigital::DePKCS12(CriarPKCS12AutoAssinado("EMPRESA DEMO LTDA", "senha-do-teste"), "senha-do-teste"));
  InstalarFonteAssinador(Contexto(), [](int, const std::string&) { return assinador; });
  TnArquivosOferecidos& arquivos = ArquivosOferecidos(Contexto());
  struct Caso {
    int status;
    bool envio, retorno, gerar;
  };
  const Caso casos[] = {
      {kStatusAgendada, false, false, true},        {kStatusSobDemanda, false, false, true},
      {kStatusRejeitada, true, true, false},        {kStatusPendenteCadastros, true, false, false},
      {kStatusProcessado, true, true, false},       {kStatusProcessadoAdvertencia, true, true, false},
      {kStatusExcluidaNaoProcessada, false, false, false},
  };
  std::int64_t codigo = 900100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.status);
    bookkeeping::teste::InserirTransacao(Conexao(), 1, ++codigo, "S-1000", c.status);
    GuardarXML(codigo, "<eSocial><evtInfoEmpregador/></eSocial>");
    GravarXMLTransacao(Conexao(), 1, codigo, "<retornoEvento><cdResposta>201</cdResposta></retornoEvento>",
                       TnColunaXML::Retorno);
    auto& dm = EditorNa(codigo);
    Responder({});
    std::uint64_t antes = arquivos.Contagem();
    EXPECT_EQ(Acao(dm, kActExtrairXMLEnvio), c.envio ? "" : std::string("XML: ") + kErroXMLNaoBaixado);
    EXPECT_EQ(arquivos.OferecidosApos(antes).size(), c.envio ? 1u : 0u);
    antes = arquivos.Contagem();
    EXPECT_EQ(Acao(dm, kActExtrairXMLRetorno), c.retorno ? "" : std::string("XML: ") + kErroXMLNaoBaixado);
    EXPECT_EQ(arquivos.OferecidosApos(antes).size(), c.retorno ? 1u : 0u);
    if (!c.gerar) EXPECT_EQ(Acao(dm, kActGerarXML), std::string("XML: ") + kErroGerarXMLStatus);
    // Formatting is never refused.
    EXPECT_EQ(Acao(dm, kActFormatarXML), "");
    dm.Cancelar();
  }

  // On demand: the file is generated, signed and named in the row, and the
  // row is not saved (its XML is saved only while scheduled).
  const std::int64_t sobDemanda = 900102;
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET STATUS = 1 WHERE CODIGOESOCIALTRANSACAO = 900102");
  auto& dm = EditorNa(sobDemanda);
  const std::string antesXML = Armazenado(sobDemanda);
  const std::uint64_t antes = arquivos.Contagem();
  EXPECT_EQ(Acao(dm, kActGerarXML), std::string("XML: ") + kErroSoAgendadas);
  const auto oferecidos = arquivos.OferecidosApos(antes);
  ASSERT_EQ(oferecidos.size(), 1u);
  EXPECT_EQ(oferecidos[0].nome, "S-1000_1_900102.xml");
  TnArquivoOferecido arquivo;
  ASSERT_TRUE(arquivos.Buscar(oferecidos[0].id, arquivo));
  EXPECT_TRUE(XmlComAssinatura(arquivo.conteudo));
  EXPECT_THAT(dm.nClientDataSet().FieldByName("ARQUIVOSALVO").ComoString(), HasSubstr("S-1000_1_900102.xml"));
  EXPECT_EQ(Armazenado(sobDemanda), antesXML);
}

TEST_P(EditorXMLTeste, CarregarXMLSoNumaTransacaoAgendada) {
  bookkeeping::teste::InserirTransacao(Conexao(), 1, 900201, "S-1000", kStatusProcessado);
  GuardarXML(900201, "<eSocial><evtInfoEmpregador/></eSocial>");
  auto& dm = EditorNa(900201);
  EXPECT_EQ(Acao(dm, kActCarregarXML), std::string("XML: ") + kErroSoAgendadas);
  EXPECT_EQ(DescompactarXML(Armazenado(900201)), "<eSocial><evtInfoEmpregador/></eSocial>");
}

TEST_P(EditorXMLTeste, XMLMalFormadoEhMostradoComoEstaComOErroDoParser) {
  const std::int64_t agendada = Demo("S-1000", kStatusAgendada);
  GuardarXML(agendada, "<eSocial><evtInfoEmpregador></eSocial>");
  auto& roteiro = Responder({"Ok", "Ok"});
  auto& dm = EditorNa(agendada);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("XML").ComoString(), "<eSocial><evtInfoEmpregador></eSocial>");
  ASSERT_GE(roteiro.Perguntas().size(), 1u);
  EXPECT_THAT(roteiro.Perguntas().back().texto, StartsWith(kErroEstruturaXML));
  EXPECT_THAT(roteiro.Perguntas().back().texto, HasSubstr("eSocial"));
  // The action leaves the row in edit with its text.
  EXPECT_EQ(Acao(dm, kActFormatarXML), "");
  EXPECT_TRUE(dm.nClientDataSet().EmEdicao());
  EXPECT_EQ(dm.nClientDataSet().FieldByName("XML").ComoString(), "<eSocial><evtInfoEmpregador></eSocial>");
  dm.Cancelar();
}

// A row without XML gets its transaction's unsigned event; saved only for a
// transaction that still goes out.
TEST_P(EditorXMLTeste, XMLAusenteEhGeradoESoSalvoParaQuemAindaVaiSair) {
  struct Caso {
    int status;
    bool salva;
  };
  std::int64_t codigo = 900300;
  for (const Caso& c : {Caso{kStatusAgendada, true}, Caso{kStatusSobDemanda, true}, Caso{kStatusProcessado, false}}) {
    SCOPED_TRACE(c.status);
    bookkeeping::teste::InserirTransacao(Conexao(), 1, ++codigo, "S-1000", c.status);
    Conexao().Executar("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO) VALUES (1, :T)", {{"T", codigo}});
    auto& dm = EditorNa(codigo);
    const std::string mostrado = dm.nClientDataSet().FieldByName("XML").ComoString();
    EXPECT_THAT(mostrado, HasSubstr("evtInfoEmpregador"));
    EXPECT_THAT(mostrado, HasSubstr("\n  <evtInfoEmpregador"));
    EXPECT_EQ(dm.nClientDataSet().ChangeCount(), 0);
    if (c.salva)
      EXPECT_EQ(FormatXMLData(DescompactarXML(Armazenado(codigo))), mostrado);
    else
      EXPECT_EQ(Armazenado(codigo), "(nulo)");
    fw::DestruirDM(&dm);
  }

  // An event that cannot be made (its establishment is gone): the box, and the row stays empty.
  bookkeeping::teste::InserirTransacao(Conexao(), 1, 900399, "S-1005", kStatusAgendada);
  Conexao().Executar("INSERT INTO ESOCIALDADOSS1005 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOESTAB) "
                     "VALUES (1, 900399, 999)");
  Conexao().Executar("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO) VALUES (1, 900399)");
  auto& roteiro = Responder({"Ok"});
  auto& vazio = EditorNa(900399);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kErroXMLVazio);
  EXPECT_EQ(vazio.nClientDataSet().FieldByName("XML").ComoString(), "");
  EXPECT_THAT(Armazenado(900399), ::testing::AnyOf("(nulo)", ""));
}

// As the detail of a transaction list, the editor follows the list's row:
// a transaction without an XML row gets one generated, saved only while the
// transaction still goes out.
TEST_P(EditorXMLTeste, ComoDetalheSegueATransacaoDaLista) {
  bookkeeping::teste::InserirTransacao(Conexao(), 1, 900401, "S-1000", kStatusAgendada);
  bookkeeping::teste::InserirTransacao(Conexao(), 1, 900402, "S-1000", kStatusPendenteCadastros);
  auto& lista = Abrir("TnRuvDCeSocialTransacao");
  LocalizarRegistroUnico(lista, {{"CODIGOEMPRESA", "1"}, {"CODIGOESOCIALTRANSACAO", "900401"}});
  auto& dm = dynamic_cast<TnRuvDMeSocialXML&>(lista.CriarDetalhe(
      fw::TnInfoDetalhe{"TnRuvDMeSocialXML", "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO", "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO"}));
  EXPECT_EQ(dm.TransacaoAtual().status, kStatusAgendada);
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 1);
  EXPECT_THAT(dm.nClientDataSet().FieldByName("XML").ComoString(), HasSubstr("\n<eSocial"));
  EXPECT_THAT(DescompactarXML(Armazenado(900401)), HasSubstr("evtInfoEmpregador"));

  LocalizarRegistroUnico(lista, {{"CODIGOEMPRESA", "1"}, {"CODIGOESOCIALTRANSACAO", "900402"}});
  EXPECT_EQ(dm.TransacaoAtual().codigo, 900402);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64(), 900402);
  EXPECT_THAT(dm.nClientDataSet().FieldByName("XML").ComoString(), HasSubstr("evtInfoEmpregador"));
  EXPECT_EQ(Armazenado(900402), "(sem linha)");
  // What is only shown is refused as an edit.
  EXPECT_EQ(Atualizar(dm, kXMLDigitado), std::string("XML: ") + kErroSoAgendadas);
  EXPECT_EQ(Armazenado(900402), "(sem linha)");
}

// In editing mode the opener fills the row: the editor generates nothing
// of its own, and saves what it is given in the stored form.
TEST_P(EditorXMLTeste, ModoEdicaoNaoCarregaNadaSozinho) {
  bookkeeping::teste::InserirTransacao(Conexao(), 1, 900451, "S-1000", kStatusAgendada);
  auto& dm = dynamic_cast<TnRuvDMeSocialXML&>(
      InstanciasDM(Contexto()).CriarDMNovo("TnRuvDMeSocialXML", nullptr, kInstanciaEditarXML));
  EXPECT_TRUE(dm.ModoEdicao());
  dm.AbrirComSQL("SELECT T.CODIGOEMPRESA, T.CODIGOESOCIALTRANSACAO, T.XML, T.XMLRETORNO, "
                 "CAST(NULL AS VARCHAR(200)) AS ARQUIVOSALVO FROM ESOCIALXML T WHERE T.CODIGOEMPRESA = :E AND "
                 "T.CODIGOESOCIALTRANSACAO = :T",
                 {{"E", 1}, {"T", std::int64_t{900451}}});
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  EXPECT_TRUE(ds.IsEmpty());
  EXPECT_EQ(Armazenado(900451), "(sem linha)");
  ds.Append();
  ds.FieldByName("CODIGOEMPRESA").DefinirValor(1);
  ds.FieldByName("CODIGOESOCIALTRANSACAO").DefinirValor(std::int64_t{900451});
  ds.FieldByName("XML").DefinirValor(dm.BuscarXML(1, 900451));
  EXPECT_THAT(ds.FieldByName("XML").ComoString(), HasSubstr("\n  <evtInfoEmpregador"));
  EXPECT_EQ(Erro([&] { GravarRegistro(dm); }), "");
  EXPECT_EQ(FormatXMLData(DescompactarXML(Armazenado(900451))), ds.FieldByName("XML").ComoString());
}

TEST_P(EditorXMLTeste, MetodosPublicadosSoParaAEmpresaSelecionadaEColunasDaTransacao) {
  const std::int64_t processada = Demo("S-1000", kStatusProcessado, true);
  EXPECT_EQ(BuscarValorMasterAjax(1, processada, "EVENTO"), "S-1000");
  EXPECT_EQ(BuscarValorMasterAjax(1, processada, "evento"), "S-1000");
  EXPECT_EQ(BuscarValorMasterAjax(1, 999999999999, "EVENTO"), "");
  EXPECT_THAT(DescompactarXMLAjax(1, processada), StartsWith("<"));
  EXPECT_EQ(DescompactarXMLAjax(1, 999999999999), "");
  struct Caso {
    int empresa;
    const char* coluna;
    const char* erro;
  };
  const Caso recusas[] = {
      {2, "EVENTO", "Empresa 2 não é a empresa selecionada."},
      {1, "EVENTO FROM ESOCIALXML --", "Coluna EVENTO FROM ESOCIALXML -- não pertence às transações."},
      {1, "XML", "Coluna XML não pertence às transações."},
      {1, "", "Coluna  não pertence às transações."},
  };
  for (const Caso& c : recusas) {
    SCOPED_TRACE(c.coluna);
    EXPECT_EQ(Erro([&] { BuscarValorMasterAjax(c.empresa, processada, c.coluna); }), c.erro);
  }
  EXPECT_EQ(Erro([&] { DescompactarXMLAjax(2, processada); }), "Empresa 2 não é a empresa selecionada.");

  // By name, as the cloud front end calls them, with a code beyond 32 bits.
  auto& dm = Abrir("TnRuvDMeSocialXML");
  auto buscar = fw::MetodoCloud("TnRuvDMeSocialXML", "BuscarValorMasterAjax");
  auto descompactar = fw::MetodoCloud("TnRuvDMeSocialXML", "descompactarxmlajax");
  ASSERT_TRUE(buscar && descompactar);
  bookkeeping::teste::InserirTransacao(Conexao(), 1, 5000000001LL, "S-1005", kStatusRejeitada);
  EXPECT_EQ((*buscar)(dm, R"({"ACodigoEmpresa": 1, "ACodigoTransacao": "5000000001", "ACampo": "EVENTO"})"),
            "\"S-1005\"");
  EXPECT_EQ(Erro([&] { (*buscar)(dm, R"({"ACodigoEmpresa": 3, "ACodigoTransacao": 1, "ACampo": "EVENTO"})"); }),
            "Empresa 3 não é a empresa selecionada.");
  EXPECT_EQ((*descompactar)(dm, R"({"ACodigoEmpresa": 1, "ACodigoTransacao": 5000000001})"), "\"\"");
}

TEST_P(EditorXMLTeste, MenuSemEntradaEAcoesDoFormulario) {
  struct Caso {
    const char* classe;
    const char* categoria;
    const char* caption;
    int ordem;
    fw::TnDireitoClasse direito;
    int tipo;
  };
  for (const Caso& c : {Caso{"TnRuvDMeSocialXML", "01 Cadastros", "XML da Transação", 150,
                             fw::TnDireitoClasse::Proprio, 1},
                        Caso{"TnRuvDCeSocialXML", "01 Cadastros\\00 Consultas", "Xml da Transação", 131,
                             fw::TnDireitoClasse::NaoControlado, 2}}) {
    SCOPED_TRACE(c.classe);
    DestruirDM(&ConferirFatos(
        {c.classe, c.categoria, c.caption, c.ordem, c.direito, c.tipo, "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO"}));
  }
  const std::vector<std::string> nomes = {kActFormatarXML, kActCarregarXML, kActGerarXML, kActExtrairXMLEnvio,
                                          kActExtrairXMLRetorno};
  struct Botao {
    const char* caption;
    const char* atalho;
    int imagem;
  };
  const Botao botoes[] = {{"Formatar XML", "Ctrl+F", 55},
                          {"Carregar XML", "Ctrl+X", 338},
                          {"Gerar XML", "F9", 300},
                          {"Extrair XML Envio", "Ctrl+S", 247},
                          {"Extrair XML Retorno", "Ctrl+E", 246}};
  for (bool cloud : {false, true}) {
    SCOPED_TRACE(cloud ? "cloud" : "desktop");
    fw::ModosHost(Contexto()).cloud = cloud;
    auto& dm = dynamic_cast<TnDMClientDataSet&>(InstanciasDM(Contexto()).CriarDMNovo("TnRuvDMeSocialXML"));
    for (std::size_t i = 0; i < nomes.size(); ++i) {
      fw::TnAction& a = fw::AcaoDoModulo(dm, nomes[i]);
      EXPECT_EQ(a.Caption(), botoes[i].caption);
      EXPECT_EQ(a.ShortCut(), botoes[i].atalho);
      EXPECT_EQ(a.ImageIndex(), cloud ? -1 : botoes[i].imagem);
    }
    EXPECT_FALSE(dm.ActionHabilitada(fw::TnDataSetAction::Insert));
    EXPECT_FALSE(dm.ActionHabilitada(fw::TnDataSetAction::Delete));
    EXPECT_TRUE(dm.ActionHabilitada(fw::TnDataSetAction::Post));
    fw::DestruirDM(&dm);
  }
  fw::ModosHost(Contexto()).cloud = false;
}

TAVIREL_NOS_DOIS_MOTORES(EditorXMLTeste);

}  // namespace
}  // namespace nRuvDMeSocialXML_U_test
}  // namespace ostrel
