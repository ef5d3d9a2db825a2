#include "nRuvDireitos_U.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

namespace corvane {
namespace nRuvDireitos_U_test {

using namespace fw;
namespace {

std::vector<std::string> Nomes(const TnActionList& lista) {
  std::vector<std::string> nomes;
  for (const TnAction& a : lista) nomes.push_back(a.Nome());
  return nomes;
}

std::vector<std::string> Gerar(TnActionList& lista, const TnModulos& rodando) {
  TnRuvDMDireitoUsuario::GerarPrincAction(lista, {}, rodando);
  return Nomes(lista);
}

const std::vector<std::string> kGrupoFolha = {
    "DireitoLctoCtr",
    "DireitoLctoCtb",
    "DireitoApuracaoFiscal",
    "DireitoRuvCalcMov",
    "DireitoRuvCalcVTR",
    "DireitoRuvProv",
    "DireitoRuvSelecaoPerCalc",
    "DireitoRuvRecalRefEvento",
    "DireitoRuvDiasGozoSuperiorDiasDireito",
    "DireitoRuvUsuarioIncereFeriasParciaisPeriodoNaoVencido",
    "DireitoRuvUsuarioPodeLancarPlanoSaudeAposBaixa",
    "DireitoRuvUsuarioPodeTrocarMatriculaESocialEProcessadas",
    "DireitoRuvUsuarioPodePararContinuarInstanciaServicoeSocialReinf",
};

TEST(RuvDireitos, EntradasPorModuloRodando) {
  struct Caso {
    TnModulos rodando;
    std::vector<std::string> nomes;
    std::string categoriaPausar;
    int ajustePausar;  // the integer setting the group's last entry carries
  };
  for (const Caso& c : std::vector<Caso>{
           {{}, {}, "", 0},
           {{kModuloFolha}, kGrupoFolha, "10 Configurações\\", 14},
           {{kModuloFiscal},
            {"DireitoRuvUsuarioPodePararContinuarInstanciaServicoeSocialReinf"},
            "03 Impostos\\01 Federais\\09 EFD-Reinf",
            49},
           // Both: the pause/continue right once, the payroll group's.
           {{kModuloFolha, kModuloFiscal}, kGrupoFolha, "10 Configurações\\", 14},
       }) {
    TnActionList lista;
    EXPECT_EQ(Gerar(lista, c.rodando), c.nomes);
    if (TnAction* pausar = lista.FindAction("DireitoRuvUsuarioPodePararContinuarInstanciaServicoeSocialReinf")) {
      EXPECT_EQ(pausar->Categoria(), c.categoriaPausar);
      EXPECT_EQ(pausar->AjusteInteiro(), c.ajustePausar);
    }
    for (const TnAction& a : lista) {
      EXPECT_FALSE(a.AjusteBooleano()) << a.Nome();
      if (a.Nome() != "DireitoRuvUsuarioPodePararContinuarInstanciaServicoeSocialReinf") {
        EXPECT_EQ(a.AjusteInteiro(), 0) << a.Nome();
      }
    }
  }
}

TEST(RuvDireitos, UmaEntradaEhUmDireitoSemHandlerForaDoMenu) {
  TnActionList lista;
  Gerar(lista, {kModuloFolha});
  const TnAction& a = *lista.FindAction("DireitoRuvDiasGozoSuperiorDiasDireito");
  EXPECT_EQ(a.Categoria(), "02 Funcionários\\050 Férias");
  EXPECT_EQ(a.Caption(), "Usuário Pode lançar dias de gozo superior aos dias de direito");
  EXPECT_EQ(a.Tag(), kTagDireito);
  EXPECT_TRUE(a.ControlaDireito());
  EXPECT_TRUE(a.SemMenu());
  EXPECT_FALSE(a.OnExecute());
  EXPECT_EQ(a.DireitoPadrao(), "");  // not held until an administrator grants it
  EXPECT_EQ(a.HashDireito(), GetHashComp("DIREITORUVDIASGOZOSUPERIORDIASDIREITO"));  // granted by its own name
  EXPECT_EQ(lista.FindAction("DireitoLctoCtb")->Categoria(), "03 Lançamento Contábil");
  EXPECT_EQ(lista.FindAction("DireitoLctoCtr")->Caption(), "Usuário pode Lançar fora do Período Definido");
}

TEST(RuvDireitos, GerarDeNovoOuSobreAcoesExistentesNaoDuplica) {
  TnActionList lista;
  lista.Adicionar("DireitoRuvProv").SetCaption("de outro módulo");
  Gerar(lista, {kModuloFolha, kModuloFiscal});
  EXPECT_NO_THROW(Gerar(lista, {kModuloFolha, kModuloFiscal}));
  EXPECT_EQ(lista.Count(), kGrupoFolha.size());
  EXPECT_EQ(lista.FindAction("DireitoRuvProv")->Caption(), "de outro módulo");
}

TEST(RuvDireitos, CatalogoUmNomePorModuloEUltimosComAjuste) {
  std::set<std::pair<std::string, int>> vistos;
  for (const TnDireitoRuv& d : CatalogoDireitosRuv()) EXPECT_TRUE(vistos.insert({d.nome, d.modulo}).second) << d.nome;
  const auto& c = CatalogoDireitosRuv();
  EXPECT_EQ(c[c.size() - 2].ajusteInteiro, 14);
  EXPECT_EQ(c.back().ajusteInteiro, 49);
}

TEST(RuvDireitos, TemDireitoPelaRespostaDoHost) {
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);
  // No rights service: the caller says what counts.
  EXPECT_FALSE(TemDireitoRuv("DireitoRuvUsuarioPodeLancarPlanoSaudeAposBaixa"));
  EXPECT_TRUE(TemDireitoRuv("DireitoRuvDiasGozoSuperiorDiasDireito", TnSemServicoDireitos::Concedido));

  VerificadorDireitos(contexto).pegarDireito = [](std::string_view nome) -> std::string {
    return nome == "DireitoRuvProv" ? kDireitoConcedido : "8";
  };
  EXPECT_TRUE(TemDireitoRuv("DireitoRuvProv"));
  EXPECT_FALSE(TemDireitoRuv("DireitoRuvCalcMov", TnSemServicoDireitos::Concedido));
  EXPECT_THROW(TemDireitoRuv("DireitoRuvNaoExiste"), std::invalid_argument);
}

TEST(RuvDireitos, RegistradoNaPartidaEntraNoMenuDoHostSemItem) {
  nRuvDireitos_U::Inicializar();
  EXPECT_TRUE(nFindClass("TnRuvDMDireitoUsuario"));
  TnActionList lista;
  GerarActionsRegistradas(lista, {}, {kModuloFolha});
  EXPECT_TRUE(lista.FindAction("DireitoRuvSelecaoPerCalc"));
  nRuvDireitos_U::Finalizar();
  EXPECT_FALSE(nFindClass("TnRuvDMDireitoUsuario"));
}

}  // namespace
}  // namespace nRuvDireitos_U_test
}  // namespace corvane
