// The calculated items of the demo's March 2025 payroll (period 1) as a clerk
// takes them out: the web grid's export and `tavirel show --format csv` carry
// the worker's name and the pay item's description beside their codes, and
// the screens total each pay item over the rows they hold.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include <cctype>

#include <nlohmann/json.hpp>

#include "nApiDemoHostTeste_U.h"
#include "nHostEmTeste_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace host {
namespace nExportacaoItensCalculados_U_test {

using namespace fw;

namespace {

using json = nlohmann::json;
using ::testing::HasSubstr;

constexpr const char* kListaTotais = "TotaisPorEvento";
constexpr const char* kLegendaTotais = "Totais por Evento";

// The line of `texto` holding every one of `partes`; empty when none.
std::string LinhaCom(const std::string& texto, const std::vector<std::string>& partes) {
  std::istringstream linhas(texto);
  for (std::string linha; std::getline(linhas, linha);) {
    bool todas = true;
    for (const std::string& p : partes) todas = todas && linha.find(p) != std::string::npos;
    if (todas) return linha;
  }
  return {};
}

// Per pay item of the period: its description, how many contracts and the sum.
struct TnTotalEsperado {
  std::string descricao;
  int qtde = 0;
  std::string valor;
};

constexpr const char* kSqlTotais =
    "SELECT CE.CODIGOEVENTO, (SELECT MAX(EV.DESCREVENTO) FROM EVENTO EV WHERE EV.CODIGOEVENTO = CE.CODIGOEVENTO) AS "
    "DESCRICAO, COUNT(*) AS QTDE, SUM(CE.VALOREVENTO) AS VALOR FROM CALCULOEVENTO CE WHERE CE.CODIGOEMPRESA = 1 AND "
    "CE.CODIGOPERCALCULO = 1 GROUP BY CE.CODIGOEVENTO";

std::map<int, TnTotalEsperado> TotaisEsperados(TnDMConexao& con) {
  std::map<int, TnTotalEsperado> totais;
  auto c = con.Abrir(kSqlTotais);
  for (c->First(); !c->Eof(); c->Next())
    totais[c->FieldByName("CODIGOEVENTO").ComoInteger()] = {
        c->FieldByName("DESCRICAO").ComoString(), c->FieldByName("QTDE").ComoInteger(),
        c->FieldByName("VALOR").ComoDecimal().Arredondar(2).ParaTextoBR(2)};
  return totais;
}

// Contract 1's row of pay item 70: the worker and the item as the demo keeps them.
struct TnLinhaConhecida {
  std::string nome, descricao, valor;
};
TnLinhaConhecida LinhaConhecida(TnDMConexao& con) {
  auto c = con.Abrir(
      "SELECT P.NOMEFUNC, (SELECT MAX(EV.DESCREVENTO) FROM EVENTO EV WHERE EV.CODIGOEVENTO = CE.CODIGOEVENTO) AS "
      "DESCRICAO, CE.VALOREVENTO FROM CALCULOEVENTO CE JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = CE.CODIGOEMPRESA AND "
      "C.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE "
      "CE.CODIGOEMPRESA = 1 AND CE.CODIGOPERCALCULO = 1 AND CE.CODIGOFUNCCONTR = 1 AND CE.CODIGOEVENTO = 70");
  c->First();
  if (c->Eof()) return {};
  return {c->FieldByName("NOMEFUNC").ComoString(), c->FieldByName("DESCRICAO").ComoString(),
          c->FieldByName("VALOREVENTO").ComoDecimal().Arredondar(2).ParaTextoBR(2)};
}

class ItensCalculadosWebTest : public teste::TnApiWebDemo {
 protected:
  void SetUp() override {
    TnApiWebDemo::SetUp();
    Operar("selection", {{"company", 1}, {"period", 1}, {"competFrom", "03/2025"}, {"competTo", "03/2025"}});
  }
  json Operar(const std::string& operacao, const json& corpo) {
    json r = json::parse(api_->Executar(*contexto_, operacao, corpo.dump()));
    while (r["state"] == "running") {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      r = json::parse(operacoes_->Consultar(*contexto_, r["operation"].get<std::string>()));
    }
    return r;
  }
  std::string Abrir(const char* acao) {
    const json aberto = Operar("module.open", {{"action", acao}});
    EXPECT_EQ(aberto["state"], "done") << aberto.dump();
    return aberto["result"]["instance"].get<std::string>();
  }
  std::string ExportarCSV(const std::string& instancia, const json& consulta = json::object()) {
    json corpo = consulta;
    corpo["instance"] = instancia;
    corpo["format"] = "csv";
    const json r = Operar("module.export", corpo);
    EXPECT_EQ(r["state"], "done") << r.dump();
    fw::TnArquivoOferecido arquivo;
    EXPECT_TRUE(fw::ArquivosOferecidos(*contexto_).Buscar(r["result"]["files"][0]["id"].get<std::string>(), arquivo));
    return arquivo.conteudo;
  }
  json ListaTotais(const std::string& instancia, const json& consulta = json::object()) {
    json corpo = consulta;
    corpo["instance"] = instancia;
    const json r = Operar("module.rows", corpo);
    EXPECT_EQ(r["state"], "done") << r.dump();
    for (const json& l : r["result"]["form"]["lists"])
      if (l["name"] == kListaTotais) return l;
    ADD_FAILURE() << "sem a lista " << kListaTotais;
    return {};
  }
};

TEST_F(ItensCalculadosWebTest, ExportacaoTrazNomeEDescricaoAoLadoDosCodigos) {
  auto con = TnDMConexao::Conectar(banco_);
  const TnLinhaConhecida ana = LinhaConhecida(*con);
  ASSERT_FALSE(ana.nome.empty());
  for (const char* acao : {"actTnRuvDMCalculoEvento", "actTnRuvDCCalculoEvento"}) {
    SCOPED_TRACE(acao);
    const std::string csv = ExportarCSV(Abrir(acao));
    const std::string cabecalho = csv.substr(0, csv.find("\r\n"));
    EXPECT_THAT(cabecalho, HasSubstr("Contrato;Contrato - Descrição;"));
    // The twin reads the description with its rows: its own column, once.
    EXPECT_THAT(cabecalho, HasSubstr(std::string(acao) == "actTnRuvDMCalculoEvento" ? "Evento;Evento - Descrição;"
                                                                                     : ";Descrição"));
    // Contract 1's item 70: the code, the worker's name, the item's description and its value.
    const std::string linha = LinhaCom(csv, {";1;" + ana.nome + ";70;", ";" + ana.descricao, ";" + ana.valor + ";"});
    EXPECT_FALSE(linha.empty()) << csv.substr(0, 2000);
    if (std::string(acao) == "actTnRuvDMCalculoEvento") {
      EXPECT_THAT(linha, HasSubstr(";70;" + ana.descricao + ";"));
    }
  }
}

TEST_F(ItensCalculadosWebTest, TotaisPorEventoSomamAsLinhasDaTela) {
  auto con = TnDMConexao::Conectar(banco_);
  const std::map<int, TnTotalEsperado> esperados = TotaisEsperados(*con);
  ASSERT_FALSE(esperados.empty());
  for (const char* acao : {"actTnRuvDMCalculoEvento", "actTnRuvDCCalculoEvento"}) {
    SCOPED_TRACE(acao);
    const std::string instancia = Abrir(acao);
    const json lista = ListaTotais(instancia);
    EXPECT_EQ(lista["caption"], kLegendaTotais);
    const json& grade = lista["grid"];
    json legendas = json::array();
    for (const json& coluna : grade["columns"]) legendas.push_back(coluna["caption"]);
    EXPECT_EQ(legendas, json::array({"Evento", "Descrição", "Qtde", "Valor Total"}));
    ASSERT_EQ(grade["rows"].size(), esperados.size());
    for (const json& linha : grade["rows"]) {
      const json& v = linha["values"];
      const auto it = esperados.find(std::stoi(v["0"].get<std::string>()));
      ASSERT_NE(it, esperados.end()) << linha.dump();
      EXPECT_EQ(v["1"], it->second.descricao);
      EXPECT_EQ(v["2"], std::to_string(it->second.qtde));
      EXPECT_EQ(v["3"], it->second.valor);
    }
    // The sums follow the rows the screen holds: one contract, one row per item.
    const json deUm = ListaTotais(instancia, {{"filter", "CODIGOFUNCCONTR = 1"}});
    ASSERT_FALSE(deUm["grid"]["rows"].empty());
    for (const json& linha : deUm["grid"]["rows"]) EXPECT_EQ(linha["values"]["2"], "1") << linha.dump();
  }
}

// The command line's faces of the same: the CSV with NOMEFUNC and DESCREVENTO
// after the codes, and the totals after the rows, on both engines.
class ItensCalculadosLinhaDeComandoTeste : public teste::TnHostNoDemo {};

TEST_P(ItensCalculadosLinhaDeComandoTeste, CsvComNomesETotaisPorEvento) {
  auto con = OutraConexao();
  const TnLinhaConhecida ana = LinhaConhecida(*con);
  ASSERT_FALSE(ana.nome.empty());
  const std::vector<std::string> selecao = {"--company", "1", "--period", "1", "--compet-from", "03/2025",
                                            "--compet-to", "03/2025"};
  std::vector<std::string> a = {"show", "TnRuvDMCalculoEvento", "--format", "csv"};
  a.insert(a.end(), selecao.begin(), selecao.end());
  ASSERT_EQ(Tavirel(a), kSaidaSucesso) << erros_.str();
  const std::string csv = saida_.str();
  EXPECT_THAT(csv.substr(0, csv.find("\r\n")), HasSubstr("CODIGOFUNCCONTR;NOMEFUNC;CODIGOEVENTO;DESCREVENTO;"));
  EXPECT_FALSE(LinhaCom(csv, {";1;" + ana.nome + ";70;" + ana.descricao + ";"}).empty()) << csv.substr(0, 2000);

  std::vector<std::string> b = {"show", "TnRuvDMCalculoEvento"};
  b.insert(b.end(), selecao.begin(), selecao.end());
  ASSERT_EQ(Tavirel(b), kSaidaSucesso) << erros_.str();
  const std::string tela = saida_.str();
  const auto inicio = tela.find(std::string("== ") + kLegendaTotais + " ==\n");
  ASSERT_NE(inicio, std::string::npos) << tela;
  std::istringstream linhas(tela.substr(inicio));
  std::string linha;
  std::getline(linhas, linha);  // the caption
  std::getline(linhas, linha);  // the headers
  std::map<int, std::string> mostradas;
  while (std::getline(linhas, linha) && !linha.empty() && std::isdigit(static_cast<unsigned char>(linha[0])))
    if (linha.find("registro") == std::string::npos) mostradas[std::stoi(linha)] = linha;
  const std::map<int, TnTotalEsperado> esperados = TotaisEsperados(*con);
  ASSERT_EQ(mostradas.size(), esperados.size()) << tela;
  for (const auto& [codigo, total] : esperados) {
    SCOPED_TRACE(codigo);
    EXPECT_THAT(mostradas[codigo], HasSubstr(total.descricao));
    EXPECT_THAT(mostradas[codigo], HasSubstr("  " + total.valor));
  }
}

TAVIREL_NOS_DOIS_MOTORES(ItensCalculadosLinhaDeComandoTeste);

}  // namespace
}  // namespace nExportacaoItensCalculados_U_test
}  // namespace host
