/*
 * Tests the statement base in three steps: the amount and code functions alone, the path readers
 * on small documents, and whole runs over stored transactions. TnDemonstrativoSonda makes the
 * protected readers public and runs whatever a test puts in gerar, so failures inside Executar can
 * be provoked without a real statement. The TEST_P cases store their transactions through the
 * fixture, run with its config_, and are instantiated by the macro at the end. Several of them
 * check both what a failed run leaves in the dataset and that its controls are on again.
 */
#include "nEFDReinfDemonstrativoEvento_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nDemonstrativoReinfTeste_U.h"
#include "nEFDReinfDemonstrativoGeradosTavirel_U.h"
#include "platform/framework/interface/nProgresso_U.h"

namespace ostrel {
namespace nEFDReinfDemonstrativoEvento_U_test {

using namespace fw;
using namespace teste_demonstrativo;
namespace {

// Amounts as the layouts write them, whatever the locale; anything else 0.
TEST(EFDReinfDemonstrativoValores, ValorReinfLeOTextoDoLeiaute) {
  struct Caso {
    const char* texto;
    const char* valor;
  };
  // The first four texts are well formed, one with blanks around it. The others must give 0: empty
  // or not a number, a point in the integer part, a comma without decimals, a sign, and a second
  // comma.
  const Caso casos[] = {{"1000,00", "1000"}, {"5,50", "5.5"},   {" 0,01 ", "0.01"}, {"12", "12"},
                        {"", "0"},           {"abc", "0"},      {"1.000,00", "0"},  {"1000.00", "0"},
                        {"10,", "0"},        {"-5,00", "0"},    {"1,2,3", "0"}};
  for (const Caso& c : casos) {
    // Names the text under test when an expectation in the loop fails.
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(ValorReinf(c.texto), TnDecimal::DeTexto(c.valor));
  }
}

TEST(EFDReinfDemonstrativoValores, CodigoDeReceitaComHifenDepoisDoQuartoCaractere) {
  EXPECT_EQ(CodigoReceitaComHifen("116201"), "1162-01");
  // With four characters or fewer the hyphen goes to the end, the edge where an unchecked insert
  // position would be out of range.
  EXPECT_EQ(CodigoReceitaComHifen("1162"), "1162-");
  EXPECT_EQ(CodigoReceitaComHifen("12"), "12-");
  EXPECT_EQ(CodigoReceitaComHifen(""), "-");
}

// The base's reading operations, reached through a statement of the tests.
class TnDemonstrativoSonda : public TnEFDReinfDemonstrativoEvento {
 public:
  using TnEFDReinfDemonstrativoEvento::TnEFDReinfDemonstrativoEvento;
  // Create calls this after construction, which is why a row put in beforehand is gone when Create
  // returns.
  void PrepararDataSetEventos() override { DataSetEventos().EmptyDataSet(); }
  std::string PegarMensagemProgresso() const override { return "Sonda..."; }
  using TnEFDReinfDemonstrativoEvento::CarregarXML;
  using TnEFDReinfDemonstrativoEvento::EhLeiaute;
  using TnEFDReinfDemonstrativoEvento::MontarXPath;
  using TnEFDReinfDemonstrativoEvento::PegarCaminhoEstabRetorno;
  using TnEFDReinfDemonstrativoEvento::PegarNos;
  using TnEFDReinfDemonstrativoEvento::PegarNosNo;
  using TnEFDReinfDemonstrativoEvento::PegarNumero;
  using TnEFDReinfDemonstrativoEvento::PegarReciboRetorno;
  using TnEFDReinfDemonstrativoEvento::PegarReciboTotalContrib;
  using TnEFDReinfDemonstrativoEvento::PegarValor;
  using TnEFDReinfDemonstrativoEvento::PegarValorNo;
  using TnEFDReinfDemonstrativoEvento::PercorrerTransacoes;
  using TnEFDReinfDemonstrativoEvento::TextoDocumento;
  // The body of the run, set by the test that needs one.
  std::function<void()> gerar;

 protected:
  void GerarDados() override {
    // Calling an empty std::function throws bad_function_call, so a probe without a body does
    // nothing instead.
    if (gerar) gerar();
  }
};

TEST(EFDReinfDemonstrativoCaminhos, CaminhoPontuadoViraPassosDeNomeLocal) {
  EXPECT_EQ(TnDemonstrativoSonda::MontarXPath("Reinf.evtServTom"),
            "//*[local-name()=\"Reinf\"]/*[local-name()=\"evtServTom\"]");
  TnClientDataSet ds;
  // An empty dataset without columns is enough, as the path readers work on the document and not
  // on the rows.
  TnDemonstrativoSonda sonda(ds);
  // Reinf nested in the stored wrapper, in a namespace of its own.
  sonda.CarregarXML(
      "<evento><retornoEvento><r:Reinf xmlns:r=\"urn:x\"><r:evtTotal><r:infoTotal><r:a>1</r:a><r:a>2</r:a>"
      "<r:b><r:a>3</r:a></r:b></r:infoTotal></r:evtTotal></r:Reinf></retornoEvento></evento>");
  // Two elements match directly under infoTotal, and the first in document order is returned.
  EXPECT_EQ(sonda.PegarValor("Reinf.evtTotal.infoTotal.a"), "1");
  // A path may begin below Reinf, since its first step is matched at any depth.
  EXPECT_EQ(sonda.PegarValor("evtTotal.infoTotal.b.a"), "3");
  EXPECT_EQ(sonda.PegarValor("Reinf.infoTotal.a"), "");  // each later step is a direct child
  // The two direct children count; the third "a" lies inside "b" and the last step does not reach
  // it.
  EXPECT_EQ(sonda.PegarNos("Reinf.evtTotal.infoTotal.a").size(), 2u);
  const auto total = sonda.PegarNos("Reinf.evtTotal.infoTotal");
  ASSERT_EQ(total.size(), 1u);
  // Below a node the first element is found at any depth.
  EXPECT_EQ(sonda.PegarNosNo(total.front(), "a").size(), 3u);
  // Inside the node, too, just the first step floats: "b" is found at any depth, and "a" must then
  // be its child.
  EXPECT_EQ(sonda.PegarValorNo(total.front(), "b.a"), "3");
  EXPECT_EQ(sonda.PegarValorNo(total.front(), "c"), "");
  EXPECT_EQ(sonda.PegarNumero("Reinf.evtTotal.infoTotal.ausente"), TnDecimal());
}

// The run: progress text, the dataset emptied, its display controls on
// again also when the statement fails.
TEST(EFDReinfDemonstrativoExecucao, ControlesReligadosTambemNaFalha) {
  auto ds = DataSetSaida({{"CODIGOTRANSACAO", TnTipoCampo::LargeInt}});
  // Row 5 is there before Create and row 6 is added after it, so the two emptiness checks separate
  // the emptying by PrepararDataSetEventos from the one by Executar.
  ds->AdicionarLinha({TnValor(std::int64_t{5})});
  TnFraProgresso progresso(nullptr);
  TnEFDReinfDemonstrativoConfig config;
  config.FProgresso = &progresso;
  auto sonda = TnEFDReinfDemonstrativoEvento::Create<TnDemonstrativoSonda>(*ds);
  EXPECT_TRUE(ds->IsEmpty());
  ds->AdicionarLinha({TnValor(std::int64_t{6})});
  bool desligados = false;
  sonda->gerar = [&] {
    // The state is noted inside the run, because Executar has switched the controls on again by
    // the time the exception gets here.
    desligados = ds->ControlsDisabled();
    throw std::runtime_error("falhou");
  };
  EXPECT_THROW(sonda->Executar(config), std::runtime_error);
  EXPECT_TRUE(desligados);
  EXPECT_FALSE(ds->ControlsDisabled());
  EXPECT_TRUE(ds->IsEmpty());
  // The failure takes nothing back from the frame: the message set at the start is still there and
  // the frame is still visible.
  EXPECT_EQ(progresso.Texto(), "Sonda...");
  EXPECT_TRUE(progresso.Visivel());
}

class EFDReinfDemonstrativoEventoTeste : public TnTesteDemonstrativo {};

// A month without transactions of the event: nothing, no error.
TEST_P(EFDReinfDemonstrativoEventoTeste, MesSemTransacoesDaVazio) {
  // The one transaction belongs to 2025-04, outside the month of the run, so the empty result
  // comes from the date filter and not from an empty table.
  Transacao({.codigo = 1, .xml = EventoR2010({}), .competencia = "2025-04-01"});
  auto ds = DataSetSaida({{"CODIGOTRANSACAO", TnTipoCampo::LargeInt}, {"CNPJPRESTADOR", TnTipoCampo::String, 20}});
  EXPECT_TRUE(Rodar<TnEFDReinfDemonstrativoR2010GeradosTavirel>(*ds, {"CODIGOTRANSACAO"}).empty());
}

// An error in the third transaction ends the statement with the reader's
// error; the rows of the first two stay, the controls are on again.
TEST_P(EFDReinfDemonstrativoEventoTeste, ErroNaTerceiraTransacaoMantemAsDuasPrimeiras) {
  Transacao({.codigo = 1, .xml = EventoR2010({.cnpj = "11111111000191"})});
  Transacao({.codigo = 2, .xml = EventoR2010({.cnpj = "22222222000191"})});
  // Both elements are left open, so loading this text fails in the XML reader.
  Transacao({.codigo = 3, .xml = "<Reinf><evtServTom>"});
  auto ds = DataSetSaida({{"CODIGOTRANSACAO", TnTipoCampo::LargeInt}, {"CNPJPRESTADOR", TnTipoCampo::String, 20}});
  auto r2010 = TnEFDReinfDemonstrativoEvento::Create<TnEFDReinfDemonstrativoR2010GeradosTavirel>(*ds);
  // The expected text is the reader's own message, which shows that neither the cursor loop nor
  // Executar replaces the error.
  const std::string erro = Erro([&] { r2010->Executar(config_); });
  EXPECT_NE(erro.find("Retorno XML inválido"), std::string::npos) << erro;
  EXPECT_FALSE(ds->ControlsDisabled());
  // With no order, the broken transaction may be read first and leave no row at all, so the check
  // is on which rows may appear and not on their number.
  const auto linhas = LinhasSaida(*ds, {"CODIGOTRANSACAO"});
  // The cursor keeps no order: whatever was read before the broken one stays.
  for (const std::string& l : linhas) EXPECT_TRUE(l == "1" || l == "2") << l;
}

// The three layouts of the stored returns: where the establishment's groups
// and the receipt are.
TEST_P(EFDReinfDemonstrativoEventoTeste, LeiautesDosRetornos) {
  struct Caso {
    const char* nome;
    std::string xml;
    const char* prefixo;
    const char* recibo;
  };
  // The same group goes into each layout, so one expected CNPJ serves all four cases.
  const std::string grupo = GrupoRTom("11222333000181", "1000,00", {{"116201", "110,00", ""}});
  const std::string v2 = TotalizadorR9001("1-00-2025-0003-9", grupo);
  Validar(v2);
  const Caso casos[] = {
      {"v2_01_02", RetornoArmazenado(v2), "evento.retornoEvento.Reinf.evtTotal.infoTotal.ideEstab.", "1-00-2025-0003-9"},
      {"v1_04_00", RetornoArmazenadoV1("v1_04_00", "111", grupo), "evento.Reinf.evtTotal.infoTotal.ideEstab.", "111"},
      {"v1_05_01", RetornoArmazenadoV1("v1_05_01", "222", grupo), "evento.Reinf.evtTotal.infoTotal.ideEstab.", "222"},
      {"outro", RetornoArmazenadoSemLeiaute("333", grupo), "evento.Reinf.evtTotal.infoTotal.", "333"},
  };
  TnClientDataSet ds;
  TnDemonstrativoSonda sonda(ds);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    sonda.CarregarXML(c.xml);
    // The text is taken from the loaded document, as the layout functions compare both this text
    // and the document itself.
    const std::string texto = sonda.TextoDocumento();
    EXPECT_EQ(sonda.PegarCaminhoEstabRetorno(texto), c.prefixo);
    EXPECT_EQ(sonda.PegarReciboRetorno(texto), c.recibo);
    // The prefix is used as well as compared: joined to the element's name it must lead to the
    // group's CNPJ.
    EXPECT_EQ(sonda.PegarValor(std::string(c.prefixo) + "RTom.cnpjPrestador"), "11222333000181");
  }
  // The two older versions share a prefix, so the table above cannot tell them apart; these lines
  // check that the version itself is told correctly.
  sonda.CarregarXML(RetornoArmazenadoV1("v1_05_01", "222", grupo));
  EXPECT_TRUE(sonda.EhLeiaute("v1_05_01"));
  EXPECT_FALSE(sonda.EhLeiaute("v1_04_00"));

  const std::string contrib = TotalizadorR9011("9-99-2025-0003-1", "");
  Validar(contrib);
  sonda.CarregarXML(contrib);
  EXPECT_EQ(sonda.PegarReciboTotalContrib(sonda.TextoDocumento()), "9-99-2025-0003-1");
  // This text has no v2_01_02, so the receipt must come from infoTotalContrib and not from
  // infoRecEv.
  sonda.CarregarXML(
      "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtTotalContrib/v1_05_01\"><evtTotalContrib>"
      "<infoTotalContrib><nrRecArqBase>77</nrRecArqBase></infoTotalContrib></evtTotalContrib></Reinf>");
  EXPECT_EQ(sonda.PegarReciboTotalContrib(sonda.TextoDocumento()), "77");
}

// The run skeleton: the row step for every row from the first; a step
// failing on the third leaves the first two rows, the cursor freed and the
// controls on again.
TEST_P(EFDReinfDemonstrativoEventoTeste, SkeletonParaNaTerceiraLinhaEMantemAsDuas) {
  // Four transactions, so one is still unread when the third fails; a loop that went on after the
  // error would show 4 in the output.
  for (std::int64_t c = 1; c <= 4; ++c) Transacao({.codigo = c, .xml = EventoR2010({})});
  auto ds = DataSetSaida({{"CODIGOTRANSACAO", TnTipoCampo::LargeInt}});
  auto sonda = TnEFDReinfDemonstrativoEvento::Create<TnDemonstrativoSonda>(*ds);
  sonda->gerar = [&] {
    // The call sits inside gerar because the query's parameters come from the configuration, which
    // is set while Executar runs.
    sonda->PercorrerTransacoes(
        "SELECT T.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO T WHERE T.CODIGOEMPRESA = :pCodigoEmpresa AND "
        "T.DATA BETWEEN :pDataInicial AND :pDataFinal ORDER BY T.CODIGOESOCIALTRANSACAO",
        [&](TnClientDataSet& cursor) {
          const std::int64_t codigo = cursor.FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64();
          // Thrown before Append, so no half-filled row is pending in the output.
          if (codigo == 3) throw std::runtime_error("terceira");
          ds->Append();
          ds->FieldByName("CODIGOTRANSACAO").DefinirValor(TnValor(codigo));
          ds->Post();
        });
  };
  EXPECT_EQ(Erro([&] { sonda->Executar(config_); }), "terceira");
  // The ORDER BY makes the rows before the failure certain, so here the exact list can be
  // compared.
  EXPECT_EQ(LinhasSaida(*ds, {"CODIGOTRANSACAO"}), (std::vector<std::string>{"1", "2"}));
  EXPECT_FALSE(ds->ControlsDisabled());
}

TAVIREL_NOS_DOIS_MOTORES(EFDReinfDemonstrativoEventoTeste);

}  // namespace
}  // namespace nEFDReinfDemonstrativoEvento_U_test
}  // namespace ostrel
