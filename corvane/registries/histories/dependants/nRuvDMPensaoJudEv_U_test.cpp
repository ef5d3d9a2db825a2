#include "nRuvDMPensaoJudEv_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMPensaoJud_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMPensaoJudEv_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
namespace {

// The seven pages and the pay kind each gives its rows.
struct TnPagina {
  const char* classe;
  int descontar;
};
constexpr TnPagina kPaginas[] = {
    {"TnRuvDMPensaoJudEv", 1},         {"TnRuvDMPensaoJudEvFerias", 2},        {"TnRuvDMPensaoJudEv13Sal", 3},
    {"TnRuvDMPensaoJudEvFeriasRecisao", 4}, {"TnRuvDMPensaoJudEvPLR", 5}, {"TnRuvDMPensaoJudEvAdtoSal", 6},
    {"TnRuvDMPensaoJudEvAbonoSal", 7},
};

// Pay items by structure, seeded for the cases.
constexpr int kEventoComum = 601;
constexpr int kEventoPLR = 602;
constexpr int kUltimoNaoTotalizador = 4999;
constexpr int kTotalizador = 5000;
struct TnEventoIRRF {
  int codigo;
  const char* estrutura;
};
constexpr TnEventoIRRF kEventosIRRF[] = {{611, "96.01.03"}, {612, "96.01.04"}, {613, "96.01.05"}, {614, "98.03"},
                                        {615, "98.03.02"}};

// Carla's alimony (contract 3, beneficiary 1) with its one normal-payroll
// item; its other pages are empty.
class RuvDMPensaoJudEvTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Evento(kEventoComum, "01.03");
    Evento(kEventoPLR, kEstruturaPLR);
    Evento(kUltimoNaoTotalizador, "01.03");
    Evento(kTotalizador, "01.03");
    for (const TnEventoIRRF& e : kEventosIRRF) Evento(e.codigo, e.estrutura);
  }
  void Evento(int codigo, const char* estrutura) {
    Semear("EVENTO", {{"CODIGOEVENTO", codigo},
                      {"DESCREVENTO", std::string("Evento ") + std::to_string(codigo)},
                      {"CODIGOESTRUT", std::string(estrutura)},
                      {"DATAINICIAL", fw::teste::Data("01/01/1900")}});
  }
  TnDMClientDataSet& Pensao() {
    auto& dm = Abrir<TnRuvDMPensaoJud>("TnRuvDMPensaoJud");
    LocalizarRegistroUnico(dm, {{"CODIGOFUNCCONTR", "3"}, {"CODIGOBENEF", "1"}});
    return dm;
  }
  TnRuvDMPensaoJudEvBase& Pagina(TnDMClientDataSet& pensao, const char* classe) {
    return dynamic_cast<TnRuvDMPensaoJudEvBase&>(pensao.CriarDetalhe(classe));
  }
  std::string Incluir(TnRuvDMPensaoJudEvBase& pagina, int evento) {
    return Erro(pagina, [&] {
      Digitar(pagina, {{"CODIGOEVENTO", std::to_string(evento)}});
      pagina.Gravar();
    });
  }
  std::string Itens(int descontar) {
    return Linhas("SELECT CODIGOEVENTO, SINALEVENTO FROM PENSAOJUDEV WHERE CODIGOFUNCCONTR = 3 AND CODIGOBENEF = 1 "
                  "AND DESCONTAR = " + std::to_string(descontar) + " ORDER BY SEQ");
  }
};

// Income-tax items never enter a base, on any page.
TEST_P(RuvDMPensaoJudEvTeste, EventosDeIRRFRecusadosEmTodasAsPaginas) {
  auto& pensao = Pensao();
  for (const TnPagina& p : kPaginas) {
    auto& pagina = Pagina(pensao, p.classe);
    for (const TnEventoIRRF& e : kEventosIRRF)
      EXPECT_EQ(Incluir(pagina, e.codigo), kMsgIRRFNaBasePensao) << p.classe << " " << e.estrutura;
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PENSAOJUDEV"), "1;");
}

// Profit-sharing items go to the profit-sharing page and only there.
TEST_P(RuvDMPensaoJudEvTeste, PLRSomenteNaPaginaDeLucros) {
  auto& pensao = Pensao();
  for (const TnPagina& p : kPaginas) {
    auto& pagina = Pagina(pensao, p.classe);
    const bool lucros = p.descontar == kDescontarPLR;
    EXPECT_EQ(Incluir(pagina, kEventoPLR), lucros ? "" : std::string("DESCONTAR: ") + kMsgPLRSomenteLucros)
        << p.classe;
    EXPECT_EQ(Incluir(pagina, kEventoComum), lucros ? std::string("DESCONTAR: ") + kMsgSomentePLR : "") << p.classe;
  }
  EXPECT_EQ(Itens(kDescontarPLR), "602,1;");
  EXPECT_EQ(Itens(2), "601,1;");
}

// "Descontar IRRF" 3 keeps the totalizers (5000 on) out of the base.
TEST_P(RuvDMPensaoJudEvTeste, TotalizadoresComDescontoSomenteDaPensao) {
  struct Caso {
    const char* descontaIRRF;
    int evento;
    std::string erro;
  };
  const Caso casos[] = {
      {"3", kUltimoNaoTotalizador, ""},
      {"3", kTotalizador, std::string("CODIGOEVENTO: ") + kMsgTotalizadorPensao},
      {"1", kTotalizador, ""},
      {"0", kTotalizador, ""},
  };
  for (const Caso& c : casos) {
    Conexao().Executar("DELETE FROM PENSAOJUDEV WHERE DESCONTAR = 2");
    Conexao().Executar("UPDATE PENSAOJUD SET DESCONTAIRRF = :D WHERE CODIGOFUNCCONTR = 3",
                       TnParametros{{"D", std::string(c.descontaIRRF)}});
    auto& pensao = Pensao();
    EXPECT_EQ(Incluir(Pagina(pensao, "TnRuvDMPensaoJudEvFerias"), c.evento), c.erro)
        << c.descontaIRRF << " " << c.evento;
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMPensaoJud");
  }
}

// A new row takes the page's kind and adds (sign 1).
TEST_P(RuvDMPensaoJudEvTeste, NovaLinhaComOTipoDaPaginaESinalPositivo) {
  auto& pensao = Pensao();
  for (const TnPagina& p : kPaginas) {
    auto& pagina = Pagina(pensao, p.classe);
    EXPECT_EQ(pagina.Descontar(), p.descontar);
    pagina.nClientDataSet().Append();
    EXPECT_EQ(pagina.nClientDataSet().FieldByName("DESCONTAR").ComoInteger(), p.descontar) << p.classe;
    EXPECT_EQ(pagina.nClientDataSet().FieldByName("SINALEVENTO").ComoInteger(), 1) << p.classe;
    pagina.Cancelar();
  }
  auto& abono = Pagina(pensao, "TnRuvDMPensaoJudEvAbonoSal");
  EXPECT_EQ(Incluir(abono, kEventoComum), "");
  EXPECT_EQ(Itens(7), "601,1;");
}

// Items are copied only into an empty page.
TEST_P(RuvDMPensaoJudEvTeste, DuplicarSomenteEmPaginaVazia) {
  auto& pensao = Pensao();
  auto& normal = Pagina(pensao, "TnRuvDMPensaoJudEv");
  auto& ferias = Pagina(pensao, "TnRuvDMPensaoJudEvFerias");
  AcoesDoModulo(normal);
  AcoesDoModulo(ferias);
  EXPECT_FALSE(AcaoDoModulo(normal, "DuplicarEventos").Enabled());
  EXPECT_TRUE(AcaoDoModulo(ferias, "DuplicarEventos").Enabled());
  EXPECT_THROW(ExecutarAcaoModulo(normal, "DuplicarEventos"), EAcaoModuloDesabilitada);
  EXPECT_EQ(Incluir(ferias, kEventoComum), "");
  AcoesDoModulo(ferias);
  EXPECT_FALSE(AcaoDoModulo(ferias, "DuplicarEventos").Enabled());
}

// While another user holds the order marker, the item being saved is refused
// and the page's other unsaved items stay.
TEST_P(RuvDMPensaoJudEvTeste, MarcaOcupadaRecusaSoALinha) {
  Conexao().Executar("UPDATE OPCAOSISTEMA SET ORDEMEVENTO = 1, NOMEUSUARIOORDEMEVENTO = NULL");
  auto& pensao = Pensao();
  auto& pagina = Pagina(pensao, "TnRuvDMPensaoJudEvFerias");
  TnClientDataSet& ds = pagina.nClientDataSet();
  Digitar(pagina, {{"CODIGOEVENTO", std::to_string(kEventoComum)}});
  ASSERT_EQ(ds.ChangeCount(), 1);
  Conexao().Executar("UPDATE OPCAOSISTEMA SET NOMEUSUARIOORDEMEVENTO = 'outro'");
  EXPECT_EQ(Erro([&] { Digitar(pagina, {{"CODIGOEVENTO", std::to_string(kUltimoNaoTotalizador)}}); }),
            MensagemOrdemEventosOcupada("outro"));
  ds.Cancel();
  EXPECT_EQ(ds.ChangeCount(), 1);
  Conexao().Executar("UPDATE OPCAOSISTEMA SET NOMEUSUARIOORDEMEVENTO = NULL");
  EXPECT_EQ(Erro(pagina, [&] { pagina.Gravar(); }), "");
  EXPECT_EQ(Itens(2), "601,1;");
}

// The lookup twin names every kind, the seventh too.
TEST_P(RuvDMPensaoJudEvTeste, ConsultaMostraOsSeteTipos) {
  for (const TnPagina& p : kPaginas)
    Semear("PENSAOJUDEV", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 3}, {"CODIGOBENEF", 1},
                           {"DESCONTAR", p.descontar}, {"SEQ", 9}, {"SINALEVENTO", 1}, {"CODIGOEVENTO", kEventoComum}});
  auto& consulta = Abrir("TnRuvDCPensaoJudEv");
  const TnNomesValores& legendas = consulta.GetDefinicao("DESCONTAR").NomesValores();
  std::string tipos;
  for (const TnPagina& p : kPaginas) {
    LocalizarRegistroUnico(consulta, {{"DESCONTAR", std::to_string(p.descontar)}, {"SEQ", "9"}});
    tipos += legendas.LegendaDoValor(consulta.nClientDataSet().FieldByName("DESCONTAR").Text()).value_or("?") + ";";
  }
  EXPECT_EQ(tipos,
            "Normal;Férias;13º Salário;Férias Rescisão;Participação nos Lucros;Descontar em Adiantamento Salarial;"
            "Abono Pecuniário;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMPensaoJudEvTeste);

}  // namespace
}  // namespace nRuvDMPensaoJudEv_U_test
}  // namespace corvane
