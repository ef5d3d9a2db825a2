// The check list of a panel with headings and entries switched off, and the
// run's list of settlement filters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "nDMPowerParam_U.h"
#include "npqPowerParam_U.h"
#include "platform/framework/interface/nMensagem_U.h"

namespace report {
namespace nListaMarcavel_U_test {

using namespace fw;

namespace {

std::string ErroDe(TnpqPowerParam& p, const char* texto, bool validar) {
  try {
    if (texto) p.SetControlValues("pTipos", texto);
    if (validar) p.Validar();
  } catch (const EnParam& e) {
    return e.what();
  }
  return {};
}

TEST(ListaMarcavel, TituloEOpcaoDesligadaNuncaSaoMarcados) {
  TnpqPowerParam p;
  p.AddItem("pTipos", "Tipos", {TnTipoCampo::String, 50}, TnControleParam::CheckList)
      .SetNomesValores("A=-1;Um=1;Dois=2;B=-1;Cinco=5")
      .SetOpcaoCabecalho(0)
      .SetOpcaoCabecalho(3)
      .SetOpcaoHabilitada(2, false);
  struct Caso {
    const char* texto;
    bool validar;
    const char* erro;
  };
  const Caso casos[] = {
      {"1;5", true, ""},
      {"-1", false, "O valor -1 não pode ser marcado em Tipos: é um título da lista"},
      {"1;2", false, "O valor 2 não pode ser marcado em Tipos: está desabilitado"},
      {";1", true, ""},
      {"7", true, "O valor 7 não é válido para o campo Tipos"},
  };
  for (const Caso& c : casos) EXPECT_EQ(ErroDe(p, c.texto, c.validar), c.erro) << c.texto;
  // Switched off after it was checked: the run refuses it.
  p.SetControlValues("pTipos", "1;5");
  p.Param("pTipos").SetOpcaoHabilitada(4, false);
  EXPECT_EQ(ErroDe(p, nullptr, true), "O valor 5 não pode ser marcado em Tipos: está desabilitado");
  p.Param("pTipos").SetOpcaoHabilitada(4, true);
  EXPECT_EQ(ErroDe(p, nullptr, true), "");
  EXPECT_THROW(p.Param("pTipos").SetOpcaoCabecalho(9), std::out_of_range);
  // New choices carry no marks.
  p.Param("pTipos").SetNomesValores("Um=1;Dois=2");
  EXPECT_TRUE(p.Param("pTipos").EstadoOpcoes().empty());
}

TEST(ListaMarcavel, ListaAbertaGuardaValoresDeFora) {
  TnpqPowerParam p;
  p.AddItem("pTipos", "Tipos", {TnTipoCampo::String, 50}, TnControleParam::CheckList)
      .SetNomesValores("Um=1;Dois=2")
      .SetAceitaOutrosValores(true);
  EXPECT_EQ(ErroDe(p, "1;7;8", true), "");
  EXPECT_EQ(p.GetControlValues("pTipos"), "1;7;8");
}

class TnOcorrenciasGravadas : public TnServicoOcorrencias {
 public:
  std::vector<std::string> chamadas;
  void Limpar(const std::string&) override { chamadas.push_back("limpar"); }
  void Baixar(const std::vector<TFiltroBaixaAutomatica>& f, int, const std::string&) override {
    chamadas.push_back("baixar " + std::to_string(f.size()));
  }
  void Reabrir(const std::vector<TFiltroBaixaAutomatica>& f, int, const std::string&) override {
    chamadas.push_back("reabrir " + std::to_string(f.size()));
  }
};

TEST(BaixaOcorrencias, SubprocessoUsaAListaDeQuemODirige) {
  auto servico = std::make_shared<TnOcorrenciasGravadas>();
  InstalarServicoOcorrencias(servico);
  TnDMPowerParam tela, membro;
  membro.SetControleBaixaAutomatica(&tela.BaixaAutomatica());
  membro.AddFiltroOcorrenciaVesk("CHAVE = 1", "DEBITOGPS");
  membro.AddFiltroOcorrenciaVesk("CHAVE = 1", "DEBITOGPS");  // once
  tela.AddFiltroOcorrenciaVesk("CHAVE = 2", "DEBITOGPS");
  tela.BaixarOcorrenciaVesk(0);
  tela.LimparControleBaixaAutomaticasVesk();
  tela.ReabrirOcorrenciaVesk(0);
  EXPECT_EQ(servico->chamadas, (std::vector<std::string>{"baixar 2", "limpar", "reabrir 0"}));
  InstalarServicoOcorrencias(nullptr);
  tela.AddFiltroOcorrenciaVesk("CHAVE = 3", "DEBITOGPS");
  tela.BaixarOcorrenciaVesk(0);  // the default service changes nothing
  EXPECT_EQ(servico->chamadas.size(), 3u);
}

}  // namespace
}  // namespace nListaMarcavel_U_test
}  // namespace report
