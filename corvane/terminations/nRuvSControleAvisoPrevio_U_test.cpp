#include "nRuvSControleAvisoPrevio_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace corvane {
namespace nRuvSControleAvisoPrevio_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;

namespace {

TnData Dia(int d, int m, int a) { return TnData::DeAnoMesDia(a, m, d); }

TEST(AvisoPrevio, DiasPelaLei) {
  const std::pair<int, int> casos[] = {{0, 30},  {1, 33},  {3, 39},  {4, 42},  {19, 87},
                                       {20, 90}, {21, 90}, {25, 90}, {76, 90}, {300, 90}, {-1, 30}};
  for (auto [anos, dias] : casos) EXPECT_EQ(DiasAvisoPrevioLegal(anos), dias) << anos;
}

TEST(AvisoPrevio, MetadeMaior) {
  const std::pair<int, int> casos[] = {{45, 23}, {33, 17}, {30, 15}, {1, 1}, {0, 0}, {-4, 0}};
  for (auto [dias, metade] : casos) EXPECT_EQ(DivideDiasAvisoAMaior(dias), metade) << dias;
}

TEST(AvisoPrevio, TipoDemissaoPelaCausa) {
  const std::pair<const char*, int> casos[] = {{"SJ2", 0}, {"JC2", 0}, {"SJ1", 1}, {"I5", 1}, {"PD0", 2}, {"", 2}};
  for (auto [causa, tipo] : casos) EXPECT_EQ(TipoDemissaoPelaCausaHomolognet(causa), tipo) << causa;
}

// Union 1: kind-1 rows 0 -> 30, 5 -> 45, 10 -> 60. Union 2: kind-1 rows from
// 2 years. Union 3: none (the general table of 9999 decides, kind 1 only).
// Union 4: kind-2 rows only. The worker was admitted 01/06/2021.
class AvisoPrevioBanco : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"SINDAVISO", "CAUSADEMISSAO"});
    int seq = 0;
    auto linha = [&](int sind, int tipo, int anos, int dias) {
      fw::teste::InserirLinhaMinima(Conexao(), "SINDAVISO",
                                {{"CODIGOSIND", sind}, {"SEQ", ++seq}, {"TIPOAVISO", tipo}, {"ANOSTRAB", anos},
                                 {"DIAS", dias}});
    };
    linha(1, 1, 10, 60);
    linha(1, 1, 0, 30);
    linha(1, 1, 5, 45);
    linha(2, 1, 2, 50);
    linha(9999, 1, 0, 35);
    linha(9999, 1, 3, 40);
    linha(4, 2, 0, 31);
    for (auto [causa, homolognet] : {std::pair{1, "SJ2"}, {2, "SJ1"}, {3, "I5"}})
      fw::teste::InserirLinhaMinima(Conexao(), "CAUSADEMISSAO",
                                {{"CODIGOCAUSA", causa}, {"CAUSAAFASTHOMOLOGNET", homolognet}});
  }
};

TEST_P(AvisoPrevioBanco, DiasPorSindicatoTabelaGeralELei) {
  struct Caso {
    const char* nota;
    int sindicato, anos, indenizado, reavido;
  };
  const Caso casos[] = {
      {"tabela do sindicato, 7 anos", 1, 7, 45, 51},  // no kind-2 rows: the law, never 9999
      {"tabela do sindicato, 12 anos", 1, 12, 60, 66},
      {"linhas que nao se aplicam", 2, 1, 30, 33},
      {"tabela geral 9999", 3, 4, 40, 42},
      {"so linhas de reavido: tabela geral", 4, 1, 35, 31},
      {"sem sindicato: tabela geral", 0, 0, 35, 30},
      {"lei com teto", 3, 30, 40, 90},
  };
  TnControleAvisoPrevio controle;
  for (const auto& c : casos) {
    EXPECT_EQ(controle.PegarDiasAvisoPrevioIndenizado(c.sindicato, c.anos), c.indenizado) << c.nota;
    EXPECT_EQ(controle.PegarDiasAvisoPrevioReavido(c.sindicato, c.anos), c.reavido) << c.nota;
  }
  // Without the general table the law answers, capped at 90.
  Conexao().Executar("DELETE FROM SINDAVISO WHERE CODIGOSIND = 9999");
  TnControleAvisoPrevio semTabelaGeral;
  for (auto [anos, dias] : {std::pair{0, 30}, {1, 33}, {4, 42}, {19, 87}, {20, 90}, {21, 90}})
    EXPECT_EQ(semTabelaGeral.PegarDiasAvisoPrevioIndenizado(0, anos), dias) << anos;
}

TEST_P(AvisoPrevioBanco, TipoDemissaoDaCausaCadastrada) {
  EXPECT_EQ(PegarTipoDemissao(1), 0);
  EXPECT_EQ(PegarTipoDemissao(2), 1);
  EXPECT_EQ(PegarTipoDemissao(3), 1);
  EXPECT_EQ(PegarTipoDemissao(99), 2);
}

TEST_P(AvisoPrevioBanco, DiasSugeridos) {
  Conexao().Executar("DELETE FROM SINDAVISO WHERE CODIGOSIND = 9999");
  auto pedido = [](int sindicato, TnData aviso) {
    TnPedidoDiasAvisoPrevio p;
    p.codigoEmpresa = 1;
    p.codigoFuncContr = 10;
    p.codigoSindicato = sindicato;
    p.dataAdmissao = Dia(1, 6, 2021);
    p.dataAvisoPrevio = aviso;
    p.diasAvIndenHabilitado = true;
    p.avisoPrevio = 2;
    return p;
  };
  struct Caso {
    const char* nota;
    TnPedidoDiasAvisoPrevio p;
    int esperado;
  };
  std::vector<Caso> casos;
  casos.push_back({"lei: 3 anos em 28/02/2025", pedido(3, Dia(28, 2, 2025)), 39});
  casos.push_back({"sem sindicato: a lei", pedido(0, Dia(28, 2, 2025)), 39});
  casos.push_back({"menos de um ano", pedido(0, Dia(31, 5, 2022)), 30});
  {
    auto p = pedido(0, Dia(28, 2, 2025));
    p.avisoPrevio = 1;
    p.tipoAfastSefip = "J";
    casos.push_back({"pedido de demissao trabalhado J", p, 30});
    p.tipoAfastSefip = "I1";
    casos.push_back({"trabalhado com outro codigo", p, 39});
  }
  {
    auto p = pedido(0, Dia(28, 2, 2025));
    p.diasAvIndenHabilitado = false;
    p.diasAvReavHabilitado = true;
    p.tipoDemissao = 1;
    casos.push_back({"pedido de demissao com reavido", p, 30});
    p.tipoDemissao = 0;
    casos.push_back({"reavido pelo empregador", p, 39});
  }
  {
    auto p = pedido(0, Dia(28, 2, 2025));
    p.diasAvIndenHabilitado = false;
    p.diasAvisoTrab = 10;
    p.diasAvInden = 5;
    p.diasAvReav = 2;
    casos.push_back({"nenhum campo habilitado: o digitado", p, 17});
  }
  {
    // 4 whole years at 01/05/2025, 5 at the notice's end (43 days later).
    auto p = pedido(0, Dia(1, 5, 2025));
    p.dataAdmissao = Dia(10, 6, 2020);
    p.contaAvisoNoTempo = true;
    p.inicioContagemSeguinte = true;
    casos.push_back({"aviso contado no tempo de servico", p, 45});
    p.contaAvisoNoTempo = false;
    casos.push_back({"aviso fora do tempo de servico", p, 42});
  }
  TnControleAvisoPrevio controle;
  for (const auto& c : casos) EXPECT_EQ(PegarDiasAvisoPrevio(c.p, controle), c.esperado) << c.nota;
}

TAVIREL_NOS_DOIS_MOTORES(AvisoPrevioBanco);

}  // namespace
}  // namespace nRuvSControleAvisoPrevio_U_test
}  // namespace corvane
