#include "nCatalogoEventos_U.h"
#include "nControleXMLeSocial_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace bookkeeping {
namespace nCatalogoEventos_U_test {
namespace {

TEST(CatalogoEventos, FatosDeAlgunsEventos) {
  struct Caso {
    const char* codigo;
    TnEscrituracao escrituracao;
    TnTipoEvento tipo;
    const char* raiz;
    const char* tabelaDados;
    std::vector<std::string_view> chave;
    std::vector<std::string_view> predecessores;
  };
  using enum TnTipoEvento;
  const Caso casos[] = {
      {"S-1000", TnEscrituracao::eSocial, Tabela, "evtInfoEmpregador", "ESOCIALDADOSS1000", {"CODIGOESTAB"}, {}},
      {"S-1010", TnEscrituracao::eSocial, Tabela, "evtTabRubrica", "ESOCIALDADOSS1010",
       {"CODIGOEVENTO", "CODIGOSERVICO", "IDETABRUBREXTERIOR"}, {"S-1000"}},
      {"S-1200", TnEscrituracao::eSocial, Periodico, "evtRemun", "ESOCIALDADOSS1200",
       {"COMPET", "CPFFUNC", "INDAPURACAO"}, {"S-1000", "S-1005", "S-1010", "S-1020", "S-2200", "S-2300"}},
      {"S-2206", TnEscrituracao::eSocial, NaoPeriodico, "evtAltContratual", "ESOCIALDADOSS2206",
       {"CODIGOFUNCCONTR", "DATAINICIAL"}, {"S-2200"}},
      {"S-3000", TnEscrituracao::eSocial, Exclusao, "evtExclusao", "ESOCIALDADOSS3000", {"CODIGOESOCIALTRANSACAOEXC"}, {}},
      {"R-2055", TnEscrituracao::EFDReinf, Periodico, "evtAqProd", "ESOCIALDADOSR2055",
       {"INSCRFEDERAL", "COMPETENCIA", "CODIGOESTAB"}, {"R-1000"}},
      {"R-9015", TnEscrituracao::EFDReinf, Totalizador, "evtRetCons", "", {}, {}},
  };
  for (const auto& c : casos) {
    const TnEventoCatalogo& e = EventoCatalogo(c.codigo);
    EXPECT_EQ(e.escrituracao, c.escrituracao) << c.codigo;
    EXPECT_EQ(e.tipo, c.tipo) << c.codigo;
    EXPECT_EQ(e.raizXML, c.raiz) << c.codigo;
    EXPECT_EQ(e.tabelaDados, c.tabelaDados) << c.codigo;
    EXPECT_EQ(e.camposChave, c.chave) << c.codigo;
    EXPECT_EQ(e.predecessores, c.predecessores) << c.codigo;
  }
  EXPECT_EQ(PegarEventoCatalogo("S-9999"), nullptr);
  EXPECT_THROW(EventoCatalogo("S-9999"), std::invalid_argument);
}

TEST(CatalogoEventos, EventoDaTabelaPelaOperacao) {
  struct Caso {
    const char* tabela;
    int operacao;
    const char* evento;  // "" none
  };
  const Caso casos[] = {{"FUNCCONTRATO", 1, "S-2200"}, {"FUNCCONTRATO", 2, "S-2206"}, {"FUNCCONTRATO", 3, "S-2200"},
                        {"funclocal", 2, "S-2206"},    {"ESTAB", 2, "S-1005"},        {"EVENTOHISTORICO", 2, "S-1010"},
                        {"AGENDAR4010", 1, "R-4010"},  {"AGENDA9000", 1, "R-9000"},   {"SEMEVENTO", 1, ""}};
  for (const auto& c : casos) {
    const TnEventoCatalogo* e = PegarEventoDaOperacao(c.tabela, c.operacao);
    EXPECT_EQ(e ? e->codigo : "", std::string_view(c.evento)) << c.tabela << " " << c.operacao;
  }
  const auto eventos = PegarEventosPorTabela("FUNCCONTRATO");
  ASSERT_EQ(eventos.size(), 2u);
  EXPECT_EQ(eventos[0]->codigo, "S-2200");
}

TEST(CatalogoEventos, CamposVigiados) {
  const TnEventoCatalogo& s1010 = EventoCatalogo("S-1010");
  EXPECT_TRUE(s1010.Vigia("EVENTOHISTORICO", "INCIDESOCIALCP"));
  EXPECT_TRUE(s1010.Vigia("eventohistorico", "descrevento"));
  EXPECT_FALSE(s1010.Vigia("EVENTOHISTORICO", "DATAHORALCTO")) << "carimbo de gravação não é dado do evento";
  EXPECT_FALSE(s1010.Vigia("ESTAB", "INCIDESOCIALCP"));
  EXPECT_TRUE(EventoCatalogo("S-1005").Vigia("ESTAB", "INSCRFEDERAL"));
}

TEST(CatalogoEventos, CoerenteEmSi) {
  std::set<std::string_view> codigos;
  std::string_view anterior;
  for (const auto& e : CatalogoEventos()) {
    EXPECT_TRUE(codigos.insert(e.codigo).second) << "repetido: " << e.codigo;
    if (!anterior.empty() && anterior[0] == e.codigo[0]) {
      EXPECT_LT(anterior, e.codigo);
    }
    anterior = e.codigo;
    EXPECT_FALSE(e.descricao.empty()) << e.codigo;
    EXPECT_EQ(e.escrituracao, e.codigo[0] == 'R' ? TnEscrituracao::EFDReinf : TnEscrituracao::eSocial) << e.codigo;
    for (const auto p : e.predecessores) EXPECT_NE(PegarEventoCatalogo(p), nullptr) << e.codigo << " <- " << p;
    for (const auto& c : e.camposVerificaAlteracao) {
      bool daTabela = false;
      for (const auto t : e.tabelas) daTabela = daTabela || t == c.tabela;
      EXPECT_TRUE(daTabela) << e.codigo << " vigia " << c.tabela << "." << c.campo;
    }
  }
  EXPECT_EQ(CatalogoEventos().front().codigo, "S-1000");
  EXPECT_EQ(CatalogoEventos().back().codigo, "R-9015");
  EXPECT_EQ(ConverterListaEmStr(EventoCatalogo("S-1020").predecessores), "S-1000;S-1005");
  EXPECT_TRUE(EhEventoLote("ENVIOLOTEEVENTOS"));
  EXPECT_FALSE(EhEventoLote("S-1000"));
}

// Every event element named is the one of the official layout.
TEST(CatalogoEventos, RaizesDosLeiautesOficiais) {
  const std::filesystem::path referencia = PastaEsquemas();
  std::string todos;
  for (const auto& f : std::filesystem::recursive_directory_iterator(referencia)) {
    if (f.path().extension() != ".xsd") continue;
    std::ifstream in(f.path());
    std::ostringstream s;
    s << in.rdbuf();
    todos += s.str();
  }
  for (const auto& e : CatalogoEventos()) {
    if (e.raizXML.empty()) continue;
    EXPECT_NE(todos.find("name=\"" + std::string(e.raizXML) + "\""), std::string::npos) << e.codigo << " " << e.raizXML;
  }
}

}  // namespace
}  // namespace nCatalogoEventos_U_test
}  // namespace bookkeeping
