#pragma once
// The quick search of the eSocial transaction work area: turns the search
// panel into the WHERE clause of the grid's statement. The statement holds
// the fixed inner filter kFiltroFixoAreaTrabalho (no row); the search puts
// in its place either the default view (the company's unfinished, pending
// and rejected transactions of any age, its processed ones of the last
// month, narrowed by the chosen bucket) or the condition of the filled
// parameters. Worker, job, schedule, pay item, tax allocation and
// competence are answered from the event-data tables of the transactions.
// Every panel value reaches the text only through the framework's literal
// and filter routines; names come from constants and the event catalogue.
#include <functional>
#include <string>
#include <string_view>

#include "nRuvOeSocialAreaTrabalhoContarTransacoes_U.h"
#include "platform/framework/values/nData_U.h"

namespace ostrel {

inline constexpr const char* kFiltroFixoAreaTrabalho = "FROM ESOCIALTRANSACAO T_T WHERE T_T.CODIGOEMPRESA = -1";

class TnFiltroBuscaRapida {
 public:
  // aplicar receives the statement with its filter in place.
  TnFiltroBuscaRapida(TnLeitorParametro parametros, std::string commandTextOriginal,
                      std::function<void(const std::string&)> aplicar);

  void FiltrarDadosIniciais();
  void FiltrarCadastro();
  int FTipoFiltro = 0;

  // The conditions, for the work area and the tests; `agora` fixes the month.
  std::string CondicaoPadrao(const fw::TnDataHora& agora) const;
  std::string CondicaoParametros() const;
  std::string CondicaoStatus(bool comE) const;
  std::string Statement(const std::string& condicao) const;
  // The key-field condition (event, table, field, value); empty for a blank value.
  std::string CondicaoCampoChave(std::string_view evento, std::string_view tabela, std::string_view campo,
                                 const std::string& valor, bool comE, int tipo, bool comOu) const;
  // Whether the company uses the employer-contribution calculation (its
  // tax allocations are LOTACAOTRIBUTARIA); replaceable by the tests.
  std::function<bool(int codigoEmpresa)> usaCalculoPatronal;

 private:
  std::string P(std::string_view alias) const;
  int StatusEscolhido() const;
  std::string CondicaoTrabalhador(bool comE) const;
  std::string CondicaoCompetencia(bool comE) const;

  TnLeitorParametro parametros_;
  std::string commandTextOriginal_;
  std::function<void(const std::string&)> aplicar_;
  int tipoCon_ = 0;
};

}  // namespace ostrel
