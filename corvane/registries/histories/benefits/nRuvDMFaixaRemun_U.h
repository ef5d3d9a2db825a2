#pragma once
// Remuneration bands (FAIXAREMUN): for a contract and a competence range, a
// band value against which the worker's gross pay, net pay without absences
// or net pay is evaluated, and the pay item the adjustment is posted with.
// Offered where the company uses bands (gUTILFAIXAREMUN, the selection's
// menu switches); the posting and the calculation are the host's.
#include <string>
#include <string_view>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

inline constexpr const char* kMsgCompetInicialAntesAdmissao =
    "Competência Inicial deve ser maior ou igual a competência de Admissão.";
inline constexpr const char* kMsgCompetFinalFaixa = "A Competência Final não pode ser menor que a Inicial.";
inline constexpr const char* kMsgValorFaixa = "Valor deve ser maior que Zero!";
inline constexpr const char* kMsgEventoInvalidoAjuste = "Evento inválido para ajustes.";

// The pay items an adjustment may use: kind 1 or 2, and a structure code
// outside holidays, terminations, 13th salary, vacations and the tax and
// deduction groups. The lookup offers only these (kFiltroEventoAjuste) and
// the save refuses any other.
bool EhEventoAjusteValido(int tipoEvento, std::string_view estrutura);
// The lookup's condition, in the filter language, on TIPOEVENTO and CODIGOESTRUT.
extern const char* const kFiltroEventoAjuste;

class TnRuvDMFaixaRemun : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override {
    return "CodigoEmpresa;CompetInicial_MAIORIGUAL;DataDem_MAIORIGUAL";
  }
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void ValidarDado() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void nClientDataSetBeforePost() override;

 private:
  void ChecarCompetenciaAdmissao();
  void ChecarEventoAjuste();
};

class TnRuvDCFaixaRemun : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override {
    return "CodigoEmpresa;CompetInicial_MAIORIGUAL;DataDem_MAIORIGUAL";
  }
};

}  // namespace corvane

namespace nRuvDMFaixaRemun_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFaixaRemun_U
