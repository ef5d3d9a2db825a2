#pragma once
// The host tests' grid process (registered as "TstGrade", action
// "actTstGrade"): the codes 1 to 3 with a tick column and a quantity the
// person types (a negative one refused); the tool "Somar" writes the sum of
// the ticked codes, "Totalizar" the sum of the quantities, "Cargo" opens
// TstCliCargo 2 beside the grid; the first code is red; a row opens
// TstCliCargo on its code.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace host::teste {

class TnProcessoGradeTeste : public report::TnDMPowerParamcxGrid {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstGrade").SetCategoria("03 Processos").SetCaption("Grade");
  }
  void AntesConfigurar() override {
    report::TnDMPowerParamcxGrid::AntesConfigurar();
    fw::TnClientDataSet& d = AddTab("Linhas", "Linhas");
    d.AdicionarCampo("Selecionado", {fw::TnTipoCampo::Integer}).DisplayLabel = "Marca";
    d.AdicionarCampo("Codigo", {fw::TnTipoCampo::Integer}).DisplayLabel = "Código";
    fw::TnField& quantidade = d.AdicionarCampo("Quantidade", {fw::TnTipoCampo::Integer});
    quantidade.OnValidate += [](fw::TnField& f) {
      if (!f.EhNulo() && f.ComoInteger() < 0) throw std::runtime_error("A quantidade não pode ser negativa");
    };
    d.CreateDataSet();
  }
  void ConfigurarCxGrid() override {
    report::TnDMPowerParamcxGrid::ConfigurarCxGrid();
    ConfigurarSelecionador("Linhas", "Selecionado");
    SomenteLeituraExceto("Linhas", {"Selecionado", "Quantidade"});
  }
  void DepoisConfigurar() override {
    report::TnDMPowerParamcxGrid::DepoisConfigurar();
    AddFerramenta({.nome = "Somar", .caption = "Somar", .dica = "Soma os códigos marcados"}, [this] {
      int soma = 0;
      for (int linha : Selecionador("Linhas")->Marcados()) soma += Tab("Linhas").Valor(linha, 1).ComoInteger();
      MsgTree(fw::TnTipoMensagem::Informacao, "Soma " + std::to_string(soma));
    });
    AddFerramenta({.nome = "Totalizar", .caption = "Totalizar"}, [this] {
      int total = 0;
      const fw::TnClientDataSet& d = Tab("Linhas");
      for (int linha = 0; linha < d.RecordCount(); ++linha) total += d.Valor(linha, 2).ComoInteger();
      MsgTree(fw::TnTipoMensagem::Informacao, "Quantidade " + std::to_string(total));
    });
    // A file of the ticked codes, offered as a tool offers an event's XML.
    AddFerramenta({.nome = "Exportar", .caption = "Exportar"}, [this] {
      std::string codigos;
      for (int linha : Selecionador("Linhas")->Marcados()) codigos += Tab("Linhas").Valor(linha, 1).ComoString() + ";";
      fw::OferecerArquivo("marcadas.txt", codigos, "text/plain");
    });
    // A registration opened beside the grid, as a log is.
    AddFerramenta({.nome = "Cargo", .caption = "Cargo"}, [this] {
      fw::PedirAberturaCadastro(*this, {.classe = "TstCliCargo", .caption = "Cargo", .chave = {{"CODIGOCARGO", "2"}}, .campoFoco = {}});
    });
    SetIndicador({.nome = "Total", .legenda = "Total", .valor = 3, .texto = "3"});
  }
  void Executar() override {
    report::TnDMPowerParamcxGrid::Executar();
    for (int i = 1; i <= 3; ++i) Tab("Linhas").AdicionarLinha({0, i, 0});
  }
  std::string CorDaCelula(std::string_view, int linha, std::string_view campo) override {
    return linha == 0 && campo == "Codigo" ? "red" : "";
  }
  std::optional<fw::TnRegistroDaLinha> RegistroDeLinha(std::string_view, int linha) override {
    return fw::TnRegistroDaLinha{"TstCliCargo", "Cargo", "CODIGOCARGO", std::to_string(linha + 1)};
  }
};

}  // namespace host::teste
