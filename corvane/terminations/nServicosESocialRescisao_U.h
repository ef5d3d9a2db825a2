#pragma once
// The termination module's eSocial and calculation services: the exclusions
// of the events a termination makes wrong (the month's S-1210 of a
// complementary collective-agreement termination, the S-2206 of an
// experience extension the termination at the first term's end undoes), the
// employer-contribution calculation, the integration into the month's
// payroll and the eSocial steps of an inserted termination.
//
// Reads the termination module's row, the company's eSocial configuration
// and the worker's processed transactions; writes the exclusion
// transactions (S-3000) it asks for, the employer-contribution calculation
// and the month's payroll run again with the termination.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nRuvDMRescisao_U.h"

namespace corvane {

class TnServicosESocialRescisao {
 public:
  explicit TnServicosESocialRescisao(TnRuvDMRescisao& modulo) : modulo_(modulo) {}
  using TnValoresRescisao = TnRuvDMRescisao::TnValoresRescisao;

  // A complementary collective-agreement termination paid in its own month:
  // the month's processed S-1210 of the worker is excluded.
  void GerarExclusaoS1210();
  // A termination at the end of the first experience term whose extension
  // went out as S-2206: asks whether that S-2206 is excluded.
  void GerarExclusaoS2206();
  // The employer-contribution calculation of the termination, when the
  // company uses it and the process is installed; nothing otherwise.
  void ExecutarCalculoPatronaleSocial();
  // The month's payroll run again with the termination, when the engine
  // prepared it (FDadosRescisao); nothing otherwise.
  void IntegrarRescisaoCalculoMensal();
  // After an inserted row is applied: the warning and the reopening of the
  // month of a complementary termination of the same month (type 2), the
  // S-2206 exclusion of cause 12. Only for a person at the screen.
  void AplicarPassosESocialInclusao();

 private:
  void AvisarCompetenciaReaberta();
  void AvisarGerarS1210();
  // The S-3000 of a processed transaction of the termination's worker.
  void ExcluirTransacaoAnterior(std::int64_t codigo, const char* evento, const std::string& cpf);
  std::string CPFFuncionario() const;
  TnRuvDMRescisao& modulo_;
};

}  // namespace corvane
