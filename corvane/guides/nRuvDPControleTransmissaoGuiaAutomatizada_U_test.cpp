#include "nRuvDPControleTransmissaoGuiaAutomatizada_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "corvane/guides/api/nRuvIntegraContador_U.h"
#include "corvane/guides/api/nRuvServicosGuiaTeste_U.h"
#include "platform/framework/archives/nArquivoZip_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPControleTransmissaoGuiaAutomatizada_U_test {

using namespace fw;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

TEST(ControleTransmissaoGuias, TextosEPastaDeTrabalho) {
  EXPECT_EQ(MsgLimiteGuiasDownload(), "O limite máximo de seleção é de 20 guias para download.");
  EXPECT_EQ(NomePastaTrabalhoGuias(TnDataHora::DeComponentes(2026, 3, 4, 5, 6, 7, 89), 42), "20260304050607089_42");
}

// A strategy standing in for an installation's Integra Contador route: it
// records the rows it was handed.
class TnIntegraContadorTeste : public IInterfaceTipoIntegracaoGuiaAutomatizada {
 public:
  explicit TnIntegraContadorTeste(std::vector<std::string>& enviados) : enviados_(enviados) {}
  IInterfaceTipoIntegracaoGuiaAutomatizada& SetDataSet(TnClientDataSet* ds) override {
    ds_ = ds;
    return *this;
  }
  IInterfaceTipoIntegracaoGuiaAutomatizada& SetarListaErros(std::vector<std::string>*) override { return *this; }
  IInterfaceTipoIntegracaoGuiaAutomatizada& EnviarRegistro() override {
    for (ds_->First(); !ds_->Eof(); ds_->Next())
      enviados_.push_back(ds_->FieldByName("COMPET").ComoString() + "/" + ds_->FieldByName("TIPOAPURACAO").ComoString());
    return *this;
  }
  IInterfaceTipoIntegracaoGuiaAutomatizada& AtualizarStatus() override { return *this; }
  IInterfaceTipoIntegracaoGuiaAutomatizada& AtualizarDadosKiv() override { return *this; }
  IInterfaceTipoIntegracaoGuiaAutomatizada& BaixarGuia(std::string_view) override { return *this; }

 private:
  std::vector<std::string>& enviados_;
  TnClientDataSet* ds_ = nullptr;
};

// The demo's guide list: 02/2025 DCTFWeb Processando, 03/2025 DCTFWeb
// Concluído and FGTS Concluído com Intervenção, 04/2025 DCTFWeb Agendado and
// FGTS Verificar.
class ControleTransmissaoGuiasTeste : public fw::teste::TnTesteModulo {
 protected:
  void TearDown() override {
    RegistrarIntegraContador({});
    TnTesteModulo::TearDown();
  }
  TnRuvDPControleTransmissaoGuiaAutomatizada& Tela(const char* status = "0") {
    auto& tela = Abrir<TnRuvDPControleTransmissaoGuiaAutomatizada>("TnRuvDPControleTransmissaoGuiaAutomatizada");
    tela.SetControlValues("pStatus", status);
    tela.Atualizar();
    return tela;
  }
  static std::string Linhas(TnRuvDPControleTransmissaoGuiaAutomatizada& tela) {
    std::string s;
    TnClientDataSet& ds = tela.Grade();
    for (ds.First(); !ds.Eof(); ds.Next())
      s += ds.FieldByName("COMPET").ComoString() + "/" + ds.FieldByName("TIPOAPURACAO").ComoString() + "=" +
           ds.FieldByName("STATUS").ComoString() + ";";
    return s;
  }
  static std::string Cartoes(TnRuvDPControleTransmissaoGuiaAutomatizada& tela) {
    std::string s;
    for (const TnCartao& c : tela.Cartoes().Cartoes()) s += c.nome + "=" + c.valor + ";";
    return s;
  }
  // The five status actions shown, in the screen's order.
  static std::string AcoesDeStatus(TnRuvDPControleTransmissaoGuiaAutomatizada& tela) {
    const std::set<std::string> deStatus{"ActAgilizarEnvio", "ActReprocessarConsulta", "ActBaixarGuia",
                                         "ActConcluirComIntervencao", "ActEnviarDadosKIV"};
    std::string s;
    for (const TnDescricaoFerramenta& f : tela.Ferramentas())
      if (deStatus.contains(f.nome)) s += f.nome + ";";
    return s;
  }
  // Ticks the rows of the grid (all statuses listed) by competence/apuração.
  void Marcar(TnRuvDPControleTransmissaoGuiaAutomatizada& tela, const std::vector<std::string>& linhas) {
    TnClientDataSet& ds = tela.Grade();
    std::vector<int> marcar;
    int i = 0;
    for (ds.First(); !ds.Eof(); ds.Next(), ++i)
      if (std::find(linhas.begin(), linhas.end(),
                    ds.FieldByName("COMPET").ComoString() + "/" + ds.FieldByName("TIPOAPURACAO").ComoString()) !=
          linhas.end())
        marcar.push_back(i);
    ASSERT_EQ(marcar.size(), linhas.size());
    tela.MarcarLinhas(TnRuvDPControleTransmissaoGuiaAutomatizada::kGrade, marcar, true);
  }
  std::string Status() {
    return TnTesteModulo::Linhas(
        "SELECT COMPET, TIPOAPURACAO, STATUS, OBSERVACAO FROM LISTAGUIAAUTOMATIZADA WHERE CODIGOEMPRESA = 1"
        " ORDER BY COMPET, TIPOAPURACAO");
  }
};

TEST_P(ControleTransmissaoGuiasTeste, GradeCartoesEAcoesPorStatus) {
  auto& tela = Abrir<TnRuvDPControleTransmissaoGuiaAutomatizada>("TnRuvDPControleTransmissaoGuiaAutomatizada");
  // Opened on the scheduled rows, the cards counted (the intervention with the concluded).
  EXPECT_EQ(tela.GetControlValues("pStatus"), "0");
  EXPECT_EQ(Linhas(tela), "04/2025/40=0;");
  EXPECT_EQ(Cartoes(tela), "Agendados=1;Processando=1;Verificar=1;Sucesso=2;");
  EXPECT_EQ(tela.Grade().FieldByName("TIPOAPURACAO").DisplayText(), "DCTFWeb - Mensal");
  struct Caso {
    const char* status;
    const char* linhas;
    const char* acoes;
  };
  const Caso casos[] = {
      {"0", "04/2025/40=0;", "ActAgilizarEnvio;ActConcluirComIntervencao;"},
      {"1", "02/2025/40=1;", ""},
      {"2", "04/2025/42=2;", "ActEnviarDadosKIV;ActReprocessarConsulta;ActBaixarGuia;ActConcluirComIntervencao;"},
      {"3", "03/2025/40=3;03/2025/42=4;", "ActReprocessarConsulta;ActBaixarGuia;"},
      {"5", "02/2025/40=1;03/2025/40=3;03/2025/42=4;04/2025/40=0;04/2025/42=2;", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.status);
    tela.SetControlValues("pStatus", c.status);
    tela.ExecutarAcao("ActBuscaRapida");
    EXPECT_EQ(Linhas(tela), c.linhas);
    EXPECT_EQ(AcoesDeStatus(tela), c.acoes);
  }
  // A card filters by its status; an empty status changes no action.
  tela.ExecutarAcao("ActFiltroVerificar");
  EXPECT_EQ(tela.GetControlValues("pStatus"), "2");
  EXPECT_EQ(Linhas(tela), "04/2025/42=2;");
  tela.SetControlValues("pStatus", "");
  tela.Atualizar();
  EXPECT_EQ(AcoesDeStatus(tela), "ActEnviarDadosKIV;ActReprocessarConsulta;ActBaixarGuia;ActConcluirComIntervencao;");

  // The published card query, and its answer when the totals fail.
  EXPECT_EQ(json::parse(tela.ContarCards("ignorado")),
            json::parse(R"({"Agendados":"1","Processando":"1","Verificar":"1","Sucesso":"2"})"));
  tela.ControllerCards().SetSqlTotais("SELECT STATUS FROM TABELAQUENAOEXISTE");
  const json erro = json::parse(tela.ContarCards(""));
  ASSERT_TRUE(erro.contains("Erro"));
  EXPECT_EQ(erro.size(), 1u);
}

// The quick search's text follows the focused row's termination description.
TEST_P(ControleTransmissaoGuiasTeste, BuscaRapidaMostraARescisaoDaLinha) {
  Conexao().Executar(
      "UPDATE LISTAGUIAAUTOMATIZADA SET CODIGOFUNCCONTR = 51, SEQRESCISAO = 1 WHERE COMPET = '2025-04-01'"
      " AND TIPOAPURACAO = 42");
  auto& tela = Tela("5");
  const auto texto = [&tela] {
    for (const TnAlerta& a : tela.Cartoes().Alertas())
      if (a.nome == "BuscaRapida") return a.texto;
    return std::string("?");
  };
  tela.FocarLinha(TnRuvDPControleTransmissaoGuiaAutomatizada::kGrade, 4);
  EXPECT_EQ(texto(), "Empresa: 1\r\nContrato do Empregado: 51\r\nSequência Rescisão: 1");
  tela.FocarLinha(TnRuvDPControleTransmissaoGuiaAutomatizada::kGrade, 0);
  EXPECT_EQ(texto(), "");
}

TEST_P(ControleTransmissaoGuiasTeste, ReprocessaSoOsConcluidosEVerificar) {
  auto& tela = Tela("5");
  auto& roteiro = Responder({"OK"});
  tela.ExecutarAcao("ActReprocessarConsulta");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, "Nenhum Registro Selecionado");
  const std::string antes = Status();

  // Ticked rows in 0, 1 and 3: only the one in 3 goes back to Agendado.
  Marcar(tela, {"04/2025/40", "02/2025/40", "03/2025/40"});
  tela.ExecutarAcao("ActReprocessarConsulta");
  EXPECT_EQ(Status(), "01/02/2025,40,1,;01/03/2025,40,0,;01/03/2025,42,4,;01/04/2025,40,0,;"
                      "01/04/2025,42,2,Certificado digital não localizado. Necessário incluir na Central de "
                      "Certificado.;");
  EXPECT_EQ(tela.Grade().Filter(), "");  // the tick filter is off again
  // The one in Verificar, addressed by its service id, loses its observation.
  Conexao().Executar("UPDATE LISTAGUIAAUTOMATIZADA SET CODIGOAPI = 77, TIPOENVIOAPI = 3 WHERE STATUS = 2");
  tela.Atualizar();
  Marcar(tela, {"04/2025/42"});
  tela.ExecutarAcao("ActReprocessarConsulta");
  EXPECT_EQ(TnTesteModulo::Linhas("SELECT STATUS, OBSERVACAO FROM LISTAGUIAAUTOMATIZADA WHERE CODIGOAPI = 77"), "0,;");
  (void)antes;
}

// The speed-up's three passes: a DCTFWeb row of a company on the Integra
// Contador route goes by the first pass only; nothing qualifying in any pass
// is told.
TEST_P(ControleTransmissaoGuiasTeste, AgilizarEnvioPorRota) {
  std::vector<std::string> enviados;
  RegistrarIntegraContador({.criar = [&enviados] { return std::make_shared<TnIntegraContadorTeste>(enviados); },
                            .condicao = [](std::string_view campo, int) { return std::string(campo) + " = 1"; }});
  auto& tela = Tela("5");
  // Every row's S-1299 was sent and asks the DCTFWeb to be transmitted.
  TnClientDataSet& grade = tela.Grade();
  for (grade.First(); !grade.Eof(); grade.Next()) {
    grade.Edit();
    grade.FieldByName("ENVIOU1299").DefinirValor(std::string("Sim"));
    grade.FieldByName("TRANSDCTFWEB").DefinirValor(std::string("Sim"));
    grade.FieldByName("ENVIOU2099").DefinirValor(std::string("Sim"));
    grade.Post();
  }
  Marcar(tela, {"04/2025/40"});
  tela.ExecutarAcao("ActAgilizarEnvio");
  EXPECT_EQ(enviados, std::vector<std::string>{"04/2025/40"});
  EXPECT_EQ(tela.LinhasAgilizadas(), (std::vector<int>{1, 0, 0}));

  // An R-2099 closing pending holds the row back; no pass has rows.
  tela.SetControlValues("pStatus", "5");
  tela.Atualizar();
  auto& roteiro = Responder({"OK"});
  Marcar(tela, {"02/2025/40"});
  TnClientDataSet& ds = tela.Grade();
  ds.First();
  ds.Edit();
  ds.FieldByName("ENVIOU1299").DefinirValor(std::string("Sim"));
  ds.FieldByName("ENVIOU2099").DefinirValor(std::string("Pendente"));
  ds.Post();
  tela.ExecutarAcao("ActAgilizarEnvio");
  EXPECT_EQ(tela.LinhasAgilizadas(), (std::vector<int>{0, 0, 0}));
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, "Nenhum registro a ser enviado");
}

TEST_P(ControleTransmissaoGuiasTeste, BaixarGuiasLimiteEZip) {
  auto& tela = Tela("5");
  auto& roteiro = Responder({"OK", "OK"});
  tela.ExecutarAcao("ActBaixarGuia");
  EXPECT_EQ(roteiro.Perguntas().at(0).texto, "Nenhum Registro Selecionado!");

  // 21 ticked rows: the limit is told and nothing is downloaded.
  for (int i = 0; i < 16; ++i) {
    TnClientDataSet& ds = tela.Grade();
    ds.Append();
    ds.FieldByName("CODIGOEMPRESA").DefinirValor(1);
    ds.FieldByName("COMPET").DefinirValor(std::string("01/2024"));
    ds.FieldByName("TIPOAPURACAO").DefinirValor(40);
    ds.FieldByName("STATUS").DefinirValor(3);
    ds.Post();
  }
  tela.MarcarLinhas(TnRuvDPControleTransmissaoGuiaAutomatizada::kGrade, {}, true);
  ASSERT_EQ(tela.Grade().RecordCount(), 21);
  const std::uint64_t oferecidos = ArquivosOferecidos(Contexto()).Contagem();
  // The fill at the end brings the grid back to the list: the extra rows go.
  EXPECT_EQ(Erro([&] { tela.ExecutarAcao("ActBaixarGuia"); }), "");
  EXPECT_EQ(roteiro.Perguntas().at(1).texto, "O limite máximo de seleção é de 20 guias para download.");
  EXPECT_EQ(ArquivosOferecidos(Contexto()).Contagem(), oferecidos);
  EXPECT_TRUE(tela.ArquivoBaixado().empty());
  EXPECT_EQ(tela.Grade().RecordCount(), 5);

  // A folder chosen empty is told.
  auto& semPasta = Responder({"OK"});
  tela.SetPastaDownload({});
  Marcar(tela, {"03/2025/40"});
  tela.ExecutarAcao("ActBaixarGuia");
  EXPECT_EQ(semPasta.Perguntas().at(0).texto, "O diretório não foi informado!");
}

// Against the guide service played by the loopback server: one guide
// written, one row failing under its company; the zip holds the guide and
// the work folder is gone.
TEST_P(ControleTransmissaoGuiasTeste, BaixarGuiasDoServicoDeGuias) {
  corvane::teste::TnServicosGuiaTeste servicos("controleguias");
  Conexao().Executar("UPDATE LISTAGUIAAUTOMATIZADA SET CODIGOAPI = 501, TIPOENVIOAPI = 1 WHERE COMPET = '2025-03-01'"
                     " AND TIPOAPURACAO = 40");
  Conexao().Executar("UPDATE LISTAGUIAAUTOMATIZADA SET CODIGOAPI = 502, TIPOENVIOAPI = 1, STATUS = 2"
                     " WHERE COMPET = '2025-02-01' AND TIPOAPURACAO = 40");
  // The rows go in the grid's order: 02/2025 first.
  servicos.Roteiro("Guia/buscar-guia", R"({"sucesso":true,"dados":null})");
  servicos.Roteiro("Guia/buscar-guia",
                   R"({"sucesso":true,"dados":{"filaTransmissaoId":501,"dataVencimento":"2025-04-20T00:00:00",)"
                   R"("guia":"JVBERi0xLjQ="}})");
  const fs::path pasta = fs::path(servicos.a.pasta) / "destino";
  fs::create_directories(pasta);
  auto& tela = Tela("5");
  tela.SetPastaDownload(pasta);
  Marcar(tela, {"03/2025/40", "02/2025/40"});
  tela.ExecutarAcao("ActBaixarGuia");
  ASSERT_EQ(tela.ArquivoBaixado(), pasta / "GuiasBaixadas.zip");
  const auto entradas = LerArquivoZip(tela.ArquivoBaixado());
  ASSERT_EQ(entradas.size(), 1u);
  EXPECT_EQ(entradas[0].nome, "Empresa_1/DCTFWeb_Fila_501_Vencimento_20-04-2025.pdf");
  EXPECT_EQ(entradas[0].conteudo, "%PDF-1.4");
  // Only the zip is left in the folder.
  std::vector<std::string> restantes;
  for (const auto& item : fs::directory_iterator(pasta)) restantes.push_back(item.path().filename().string());
  EXPECT_EQ(restantes, std::vector<std::string>{"GuiasBaixadas.zip"});
  const std::string arvore = tela.Mensagens().EmTexto();
  EXPECT_NE(arvore.find("Falha no Download das Guias"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("  [erro] Empresa 1\n    [erro] Tipo Apuração: DCTFWeb - Mensal | Competência: 02/2025"),
            std::string::npos)
      << arvore;
  const auto oferecidos = ArquivosOferecidos(Contexto()).Lista();
  ASSERT_FALSE(oferecidos.empty());
  EXPECT_EQ(oferecidos.back().nome, "GuiasBaixadas.zip");
}

TAVIREL_NOS_DOIS_MOTORES(ControleTransmissaoGuiasTeste);

}  // namespace
}  // namespace nRuvDPControleTransmissaoGuiaAutomatizada_U_test
}  // namespace corvane
