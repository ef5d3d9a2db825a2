#include "nEventoESocial_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "nControleXMLeSocial_U.h"
#include "nESocialCfg_U.h"
#include "nTabelasTransacaoTeste_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"

namespace bookkeeping {
namespace nEventoESocial_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TEST(ESocialFabrica, EventoDeCadaCodigoDoCatalogo) {
  for (const auto& c : CatalogoEventos()) {
    auto evento = TnESocialFabrica::CriarEvento(7, c.codigo);
    ASSERT_NE(evento, nullptr) << c.codigo;
    EXPECT_EQ(evento->GetNomeEvento(), c.codigo);
    EXPECT_EQ(evento->GetCodigoEmpresa(), 7);
    EXPECT_EQ(evento->GetPredecessores(), std::vector<std::string>(c.predecessores.begin(), c.predecessores.end()))
        << c.codigo;
    // Every catalogue table is named once, after the company's own table.
    const auto& tabelas = evento->GetTabelas();
    for (const auto& t : c.tabelas) EXPECT_EQ(std::count(tabelas.begin(), tabelas.end(), t), 1) << c.codigo << " " << t;
    const auto& controle = evento->GetCamposControle();
    ASSERT_FALSE(controle.empty());
    EXPECT_TRUE(TnEventoESocial::EhCampoCodigoEmpresa(controle.front()));
    EXPECT_EQ(std::vector<std::string>(controle.begin() + 1, controle.end()),
              std::vector<std::string>(c.camposChave.begin(), c.camposChave.end()))
        << c.codigo;
    EXPECT_FALSE(evento->UsaCursor());
  }
}

TEST(ESocialFabrica, PrimeiraTabelaEhAdaEmpresa) {
  // The registry statements that link collected receipts name these tables.
  const std::pair<const char*, const char*> casos[] = {
      {"S-1005", "ESTAB"},        {"S-1010", "EVENTOEMP"},    {"S-1020", "LOTACAO"},
      {"S-1030", "CARGOEMPRESA"}, {"S-1050", "HORARIOEMPRESA"}, {"S-2200", "FUNCCONTRATO"},
      {"S-2205", "FUNCCONTRATO"}, {"S-2206", "FUNCCONTRATO"}, {"S-2230", "AFASTAMENTO"}};
  for (const auto& [codigo, tabela] : casos) {
    auto evento = TnESocialFabrica::CriarEvento(1, codigo);
    ASSERT_NE(evento, nullptr) << codigo;
    ASSERT_FALSE(evento->GetTabelas().empty()) << codigo;
    EXPECT_EQ(evento->GetTabelas().front(), tabela) << codigo;
  }
  // The catalogue's own tables stay with the event.
  EXPECT_EQ(TnESocialFabrica::CriarEvento(1, "S-1030")->GetTabelas(),
            (std::vector<std::string>{"CARGOEMPRESA", "CARGO"}));
}

TEST(ESocialFabrica, EventoDesconhecidoELeiaute) {
  EXPECT_EQ(TnESocialFabrica::CriarEvento(1, "S-9999"), nullptr);
  EXPECT_EQ(TnESocialFabrica::CriarEvento(1, ""), nullptr);
  TnESocial esocial;
  EXPECT_EQ(esocial.Evento(1, "RETORNOEVENTO"), nullptr);
  EXPECT_EQ(esocial.Evento(1, "S-1000")->GetVersaoLeiaute(), "S_01_03_00");
  EXPECT_EQ(TnESocialFabrica::CriarEvento(1, "R-4010")->GetVersaoLeiaute(), "v2_01_02");
  EXPECT_EQ(TnESocialFabrica::CriarEvento(1, "S-1000", "S_01_02_00")->GetVersaoLeiaute(), "S_01_02_00");
}

TEST(ESocialFabrica, ListaEventosDoCatalogo) {
  const auto lista = MervikDigitalListaEventos();
  ASSERT_EQ(lista.size(), CatalogoEventos().size());
  for (std::size_t i = 0; i < lista.size(); ++i) EXPECT_EQ(lista[i], CatalogoEventos()[i].codigo);
}

TEST(ESocialFabrica, CampoCodigoEmpresa) {
  EXPECT_TRUE(TnEventoESocial::EhCampoCodigoEmpresa("CODIGOEMPRESA"));
  EXPECT_TRUE(TnEventoESocial::EhCampoCodigoEmpresa("CodigoEmpresa"));
  EXPECT_FALSE(TnEventoESocial::EhCampoCodigoEmpresa("CODIGOEMPRESAS"));
  EXPECT_FALSE(TnEventoESocial::EhCampoCodigoEmpresa("CODIGOESTAB"));
}

TEST(ESocialFabrica, CamposDaPrimeiraTabela) {
  const auto campos = TnESocialFabrica::CriarEvento(1, "S-1005")->PegarCampos();
  EXPECT_NE(std::find(campos.begin(), campos.end(), "CODIGOESTAB"), campos.end());
  EXPECT_TRUE(TnESocialFabrica::CriarEvento(1, "S-3000")->PegarCampos().empty());
}

// The path of element names from the root, or null when one is missing.
const TnNoEstruturaXml* Caminho(const TnNoEstruturaXml& raiz, std::initializer_list<const char*> nomes) {
  const TnNoEstruturaXml* no = &raiz;
  auto nome = nomes.begin();
  if (nome == nomes.end() || no->nome != *nome) return nullptr;
  for (++nome; nome != nomes.end(); ++nome) {
    auto filho = std::find_if(no->filhos.begin(), no->filhos.end(), [&](const auto& f) { return f.nome == *nome; });
    if (filho == no->filhos.end()) return nullptr;
    no = &*filho;
  }
  return no;
}

TEST(ESocialFabrica, EstruturaXmlDoLeiaute) {
  const TnNoEstruturaXml s3000 = TnESocialFabrica::CriarEvento(1, "S-3000")->PegarEstruturaXml();
  // Named types of the included types file are resolved.
  EXPECT_NE(Caminho(s3000, {"eSocial", "evtExclusao", "ideEvento", "tpAmb"}), nullptr);
  EXPECT_NE(Caminho(s3000, {"eSocial", "evtExclusao", "ideEmpregador", "nrInsc"}), nullptr);
  EXPECT_NE(Caminho(s3000, {"eSocial", "evtExclusao", "infoExclusao", "ideFolhaPagto", "indApuracao"}), nullptr);
  EXPECT_NE(Caminho(s3000, {"eSocial", "Signature"}), nullptr);
  // The signature's own schema is not walked.
  EXPECT_TRUE(Caminho(s3000, {"eSocial", "Signature"})->filhos.empty());

  const TnNoEstruturaXml r9000 = TnESocialFabrica::CriarEvento(1, "R-9000")->PegarEstruturaXml();
  EXPECT_NE(Caminho(r9000, {"Reinf", "evtExclusao", "infoExclusao", "perApur"}), nullptr);

  const std::string texto = TextoEstruturaXml(s3000);
  EXPECT_EQ(texto.rfind("eSocial\n  evtExclusao\n    ideEvento\n      tpAmb\n", 0), 0u) << texto;
  EXPECT_NE(texto.find("\n    infoExclusao\n      tpEvento\n      nrRecEvt\n"), std::string::npos) << texto;
}

TEST(ESocialFabrica, EstruturaXmlSemLeiaute) {
  EXPECT_THROW(TnESocialFabrica::CriarEvento(1, "S-1000", "S_09_09_00")->PegarEstruturaXml(), EnValidacaoXML);
  EXPECT_THROW(TnESocialFabrica::CriarEvento(1, "R-4010", "v9_99_99")->PegarEstruturaXml(), EnValidacaoXML);
  // An event the simplified layout no longer has (no element) has no tree.
  EXPECT_THROW(TnESocialFabrica::CriarEvento(1, "S-1030")->PegarEstruturaXml(), EnValidacaoXML);
  // Every other event the catalogue sends has its layout in the reference.
  for (const auto& c : CatalogoEventos()) {
    if (c.tipo != TnTipoEvento::Totalizador && !c.raizXML.empty()) {
      EXPECT_FALSE(TnESocialFabrica::CriarEvento(1, c.codigo)->PegarEstruturaXml().filhos.empty()) << c.codigo;
    }
  }
}

TEST(ESocialFabrica, ArquivoDoEvento) {
  EXPECT_EQ(TnESocialFabrica::CriarArquivo(1, "S-9999"), nullptr);
  auto arquivo = TnESocialFabrica::CriarArquivo(3, "S-1005");
  ASSERT_NE(arquivo, nullptr);
  EXPECT_EQ(arquivo->GetNomeEvento(), "S-1005");
  EXPECT_EQ(arquivo->Evento().GetCodigoEmpresa(), 3);
  EXPECT_EQ(arquivo->PegarArvore().nome, "ESTAB");
  EXPECT_TRUE(arquivo->GetArquivo().empty());
  arquivo->Adicionar("<a/>");
  arquivo->Adicionar("<b/>\n");
  EXPECT_EQ(arquivo->GetArquivo(), "<a/>\n<b/>\n");
  arquivo->LimparDados();
  EXPECT_TRUE(arquivo->GetArquivo().empty());
}

TEST(ESocialFabrica, ArvoreDosRegistros) {
  // The first table at the root, the key table and the others under it.
  const TnRegistroArvore s1030 = TnESocialFabrica::CriarEvento(1, "S-1030")->PegarArvore();
  EXPECT_EQ(s1030.nome, "CARGOEMPRESA");
  ASSERT_EQ(s1030.filhos.size(), 2u);
  EXPECT_EQ(s1030.filhos[0].nome, "ESOCIALDADOSS1030");
  EXPECT_EQ(s1030.filhos[1].nome, "CARGO");
  // An event without tables of its own reads its key table.
  EXPECT_EQ(TnESocialFabrica::CriarEvento(1, "S-3000")->PegarArvore().nome, "ESOCIALDADOSS3000");
}

// Every statement of a registry tree, depth first.
void ColetarSQL(const TnRegistroArvore& registro, std::vector<std::string>& sqls) {
  if (!registro.sql.empty()) sqls.push_back(registro.sql);
  for (const auto& filho : registro.filhos) ColetarSQL(filho, sqls);
}

// The statements of every event object run on the database and only read.
class EventoESocialSQLTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    teste::GarantirTabelasTransacao();
    fw::teste::RegistrarDeclaracoesDoFonte("corvane/esocial/registry", "ESOCIALDADOSS1000", "keytables.tbl");
    fw::teste::RegistrarDeclaracoesDoFonte("ostrel/reinf", "ESOCIALDADOSR2010", "reinfdados.tbl");
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"ESOCIALTRANSACAO", "ESOCIALDADOS"});
    std::set<std::string> tabelas;
    for (const auto& c : CatalogoEventos()) {
      if (!c.tabelaDados.empty()) tabelas.emplace(c.tabelaDados);
      // The registries the trees read, where the dictionary declares them.
      for (const auto& t : c.tabelas)
        if (TnDicionario::Instancia()->Tabela(t)) tabelas.emplace(t);
    }
    tabelas.erase("ESOCIALTRANSACAO");
    tabelas.erase("ESOCIALDADOS");
    for (const auto& t : tabelas) CriarTabelas({t.c_str()});
  }
  void Transacao(std::int64_t codigo, const char* evento, int status, const char* recibo) {
    teste::InserirTransacao(Conexao(), 1, codigo, evento, status, recibo);
  }
};

TEST_P(EventoESocialSQLTeste, TodasAsSentencasLeemSemAlterar) {
  Transacao(10, "S-2200", 8, "1.1.0000000000000000001");
  Conexao().Executar("INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) "
                     "VALUES (1, 10, 5)");
  const std::string antes = Linhas("SELECT CODIGOESOCIALTRANSACAO, STATUS, RECIBO FROM ESOCIALTRANSACAO");
  Conexao().StartTransaction();
  for (const auto& codigo : MervikDigitalListaEventos()) {
    auto evento = TnESocialFabrica::CriarEvento(1, codigo);
    std::vector<std::string> sqls{evento->GetSQLPadrao(), evento->GetSQLExclusao()};
    ColetarSQL(TnESocialFabrica::CriarArquivo(1, codigo)->PegarArvore(), sqls);
    for (const auto& sql : sqls) {
      if (sql.empty()) continue;
      EXPECT_NO_THROW(Conexao().Abrir(sql, {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", std::int64_t{10}}}))
          << codigo << ": " << sql;
    }
  }
  Conexao().RollBack();
  EXPECT_EQ(Linhas("SELECT CODIGOESOCIALTRANSACAO, STATUS, RECIBO FROM ESOCIALTRANSACAO"), antes);
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR FROM ESOCIALDADOSS2200"), "5;");
}

TEST_P(EventoESocialSQLTeste, SentencasDaTransacaoEDaExclusao) {
  Transacao(10, "S-2200", 8, "1.1.0000000000000000001");
  Transacao(11, "S-2200", 0, nullptr);                    // not processed yet
  Transacao(12, "S-2200", 15, "1.1.0000000000000000002");  // processed with warnings
  Transacao(13, "S-2230", 8, "1.1.0000000000000000003");
  Conexao().Executar("INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) "
                     "VALUES (1, 10, 5)");
  auto s2200 = TnESocialFabrica::CriarEvento(1, "S-2200");
  auto chave = Conexao().Abrir(s2200->GetSQLPadrao(), {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", std::int64_t{10}}});
  ASSERT_FALSE(chave->IsEmpty());
  EXPECT_EQ(chave->FieldByName("CODIGOFUNCCONTR").ComoInteger(), 5);
  auto excluiveis = Conexao().Abrir(s2200->GetSQLExclusao() + " ORDER BY EST.CODIGOESOCIALTRANSACAO",
                                    {{"CODIGOEMPRESA", 1}});
  std::vector<std::int64_t> codigos;
  for (excluiveis->First(); !excluiveis->Eof(); excluiveis->Next())
    codigos.push_back(excluiveis->FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64());
  EXPECT_EQ(codigos, (std::vector<std::int64_t>{10, 12}));
}

TAVIREL_NOS_DOIS_MOTORES(EventoESocialSQLTeste);

}  // namespace
}  // namespace nEventoESocial_U_test
}  // namespace bookkeeping
