#pragma once
// The clearing of simulated collective terminations
// (TnRuvDPRescisaoColetivaSimulLimp, "Limpar Simulação de Rescisões"): takes
// the chosen contracts out of the chosen simulation batches (ORIGEM -1) of
// the company, removes the simulation batches left without contracts and
// then every simulation row no simulation batch ties any more, in every
// simulation table (nSimulacaoRescisao_U), all in the run's one transaction.
//
// The contracts are the ones typed in pCodigoFuncContr, else those whose
// establishment, organisation unit (current place) and union (in force at
// the batch's termination date) fit pCodigoEstab, pClassifOrgan and
// pCodigoSind. pLimpar chooses the question and the batches the lookup
// offers; the clearing takes every simulation batch typed in, whatever its
// state, and never touches a batch of notices or terminations.
#include <string>
#include <string_view>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

inline constexpr const char* kClasseRescisaoColetivaSimulLimp = "TnRuvDPRescisaoColetivaSimulLimp";
inline constexpr const char* kCaptionRescisaoColetivaSimulLimp = "Limpar Simulação de Rescisões";

// The panel's items.
inline constexpr const char* kParamLimpar = "pLimpar";
inline constexpr const char* kParamEmpresaSimulLimp = "pCodigoEmpresa";
inline constexpr const char* kParamLoteSimulLimp = "pLote";
inline constexpr const char* kParamContratosSimulLimp = "pCodigoFuncContr";
inline constexpr const char* kParamEstabSimulLimp = "pCodigoEstab";
inline constexpr const char* kParamOrganogramaSimulLimp = "pClassifOrgan";
inline constexpr const char* kParamSindicatosSimulLimp = "pCodigoSind";

// pLimpar's values.
inline constexpr int kLimparNormal = 0;
inline constexpr int kLimparComplementar = 1;
inline constexpr int kLimparNormalEComplementar = 2;

inline constexpr const char* kPerguntaLimparNormal = "Confirma a Exclusão das Simulações de Rescisão Normal?";
inline constexpr const char* kPerguntaLimparComplementar =
    "Confirma a Exclusão das Simulações de Rescisão Complementar?";
inline constexpr const char* kPerguntaLimparNormalEComplementar =
    "Confirma a Exclusão das Simulações de Rescisão Normal/Complementar?";
inline constexpr const char* kPerguntaLimparOutra = "Confirma Execução?";

inline constexpr const char* kMsgSimulacoesRemovidas = "Simulações Removidas: ";
inline constexpr const char* kMsgLotesRemovidos = "Lotes Removidos: ";
inline constexpr const char* kMsgExclusaoExecutada = "Processo de exclusão executado com sucesso!";
inline constexpr const char* kMsgNenhumRegistroExcluido = "Nenhum Registro foi excluído.";

class TnRuvDPRescisaoColetivaSimulLimp : public report::TnDMPowerParam {
 public:
  std::string PegarVerificaSelecao() const { return "CODIGOEMPRESA"; }

  void DataModuleCreate() override;
  void CriarParametros() override;
  // The panel's rules, then every code list read, before anything is asked.
  void ValidarDado() override;
  // Asks pLimpar's question; any answer but "Sim" ends the run silently.
  void AntesExecutareAbrirTransacao() override;
  void Executar() override;
  // The batch screens of the company read again (outside cloud mode).
  void DepoisExecutareFecharTransacao() override;

  // The lookups' filters: the text of the lookup's own filter ("" for none)
  // narrowed after " AND ". pLote offers the company's simulation batches of
  // pLimpar's kind; pCodigoFuncContr the contracts of the batches typed in
  // pLote (of all the company's batches while it is empty), or every
  // contract when there is none.
  std::string FiltroLookupLote(std::string_view filtro) const;
  std::string FiltroLookupContrato(std::string_view filtro) const;

  // The question of a pLimpar value (-1: none).
  static const char* PerguntaConfirmacao(int limpar);

 private:
  int Empresa() const;
  // pLimpar's value, -1 while it has none.
  int Limpar() const;
  std::string Texto(const char* alias) const;
  // The condition of the item's code list on the column, its values bound;
  // a text that is no list is refused on the item.
  std::string Condicao(const char* alias, const char* coluna, int tipo, fw::TnParametros& valores) const;
};

}  // namespace corvane

namespace nRuvDPRescisaoColetivaSimulLimp_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPRescisaoColetivaSimulLimp_U
