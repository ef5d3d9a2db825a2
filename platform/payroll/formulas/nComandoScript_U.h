#pragma once
// The commands of a compiled procedure script. Each command run is one step
// of the run's limit; the loops count every turn as one more.
#include <memory>
#include <string>
#include <vector>

#include "nExecucaoScript_U.h"
#include "nExpressaoScript_U.h"

namespace payroll::script {

struct TnComando {
  TnPos pos;
  virtual ~TnComando() = default;
  TnFluxo Rodar(TnExecucao& ex) const {
    ex.Passo(pos);
    return Executar(ex);
  }

 protected:
  virtual TnFluxo Executar(TnExecucao& ex) const = 0;
};
using TnPComando = std::unique_ptr<TnComando>;

// Runs the commands in order until one ends otherwise than Seguir.
TnFluxo RodarLista(const std::vector<TnPComando>& lista, TnExecucao& ex);

struct TnBloco final : TnComando {
  std::vector<TnPComando> comandos;
  TnFluxo Executar(TnExecucao& ex) const override;
};

// Where an assignment stores: a declared variable or one of the results.
struct TnAlvo {
  bool resultado = false;
  int indice = 0;
  std::string nome;
  TnTipoVariavel tipo = TnTipoVariavel::Numero;
};

struct TnAtribuicao final : TnComando {
  TnAlvo alvo;
  TnPExpr valor;
  TnFluxo Executar(TnExecucao& ex) const override;
};

struct TnChamadaComando final : TnComando {
  TnPExpr chamada;
  TnFluxo Executar(TnExecucao& ex) const override;
};

struct TnSe final : TnComando {
  TnPExpr condicao;
  TnPComando entao, senao;
  TnFluxo Executar(TnExecucao& ex) const override;
};

struct TnEnquanto final : TnComando {
  TnPExpr condicao;
  TnPComando corpo;
  TnFluxo Executar(TnExecucao& ex) const override;
};

struct TnRepita final : TnComando {
  std::vector<TnPComando> corpo;
  TnPExpr condicao;
  TnFluxo Executar(TnExecucao& ex) const override;
};

struct TnPara final : TnComando {
  TnAlvo variavel;
  TnPExpr inicio, fim;
  bool descendo = false;
  TnPComando corpo;
  TnFluxo Executar(TnExecucao& ex) const override;
};

struct TnRotuloCaso {
  TnPExpr de, ate;  // ate only for a range "1..5"
};

struct TnRamoCaso {
  std::vector<TnRotuloCaso> rotulos;
  TnPComando comando;
};

struct TnCaso final : TnComando {
  TnPExpr seletor;
  std::vector<TnRamoCaso> ramos;
  std::vector<TnPComando> senao;

  bool Casa(const TnRotuloCaso& r, const TnValorScript& v, TnExecucao& ex) const;
  TnFluxo Executar(TnExecucao& ex) const override;
};

struct TnSalto final : TnComando {
  TnFluxo fluxo = TnFluxo::Sair;
  TnFluxo Executar(TnExecucao&) const override { return fluxo; }
};

}  // namespace payroll::script
