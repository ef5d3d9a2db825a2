/*
 * Keeps a report's saved parameters in one flat list, names at even positions and each value right
 * after its name, so reading and setting both walk it in steps of two.
 */
#include "nRuvAutomatizacaoFeriasProgramadasUtil_U.h"

#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nRuvSFuncoes_U.h"

namespace corvane {

TnParametrosSalvosRelatorio::TnParametrosSalvosRelatorio(std::string_view texto)
    : lista_(payroll::GetParamsToList(texto)) {}

std::string TnParametrosSalvosRelatorio::Valor(std::string_view nome) const {
  // Testing i + 1 keeps the value's position in range; an empty list or a last name without a
  // value ends the loop.
  for (std::size_t i = 0; i + 1 < lista_.size(); i += 2)
    if (fw::IguaisSemCaixa(lista_[i], nome)) return lista_[i + 1];
  return {};
}

void TnParametrosSalvosRelatorio::DefinirValor(std::string_view nome, std::string valor) {
  for (std::size_t i = 0; i + 1 < lista_.size(); i += 2)
    if (fw::IguaisSemCaixa(lista_[i], nome)) {
      lista_[i + 1] = std::move(valor);
      return;
    }
  // Name and value go in together, or later pairs would shift.
  lista_.emplace_back(nome);
  lista_.push_back(std::move(valor));
}

std::shared_ptr<TnRuvAutomatizacaoFeriasProgramadasUtil> TnRuvAutomatizacaoFeriasProgramadasUtil::New() {
  return std::make_shared<TnRuvAutomatizacaoFeriasProgramadasUtil>();
}

std::shared_ptr<TnParametrosSalvosRelatorio> TnRuvAutomatizacaoFeriasProgramadasUtil::CarregarParametros(
    std::string_view texto) const {
  return std::make_shared<TnParametrosSalvosRelatorio>(texto);
}

}  // namespace corvane
