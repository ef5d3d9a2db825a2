#pragma once
// The periods of the eSocial event download: a range of days (TPeriodo) and
// the consecutive periods a range is divided into (TListaPeriodos), each of
// at most the given length and cut at the end of every month, so that a
// quarter gives its three months.
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

class TPeriodo {
 public:
  TPeriodo() = default;
  TPeriodo(fw::TnData inicio, fw::TnData fim) : inicio_(inicio), fim_(fim) {}

  fw::TnData Inicio() const { return inicio_; }
  fw::TnData Fim() const { return fim_; }
  bool Vazio() const { return inicio_.EhZero(); }

  // The two dates written in formatoData ("dd/mm/yyyy", "dd-mm-yyyy") put
  // into the two %s of formato, start first: "%s--%s" -> "01-01-2023--31-01-2023".
  std::string Display(std::string_view formato, std::string_view formatoData) const;
  // The two %s of formato become the bound parameters :PDATAINICIAL and
  // :PDATAFINAL; the values are added to parametros.
  std::string ParaSql(std::string_view formato, fw::TnParametros& parametros) const;
  // The same with the dates as SQL date literals ('yyyy-mm-dd'), for a
  // dataset's own filter, where nothing is bound.
  std::string ParaSql(std::string_view formato) const;

 private:
  fw::TnData inicio_;
  fw::TnData fim_;
};

// A date in a format of dd, mm and yyyy ("dd-mm-yyyy").
std::string FormatarData(fw::TnData data, std::string_view formato);

class TListaPeriodos {
 public:
  // std::invalid_argument for an empty range, one that ends before it starts
  // or a length below 1.
  TListaPeriodos(const TPeriodo& periodo, int duracaoMaxima);
  const std::vector<TPeriodo>& Periodos() const { return periodos_; }

 private:
  std::vector<TPeriodo> periodos_;
};

}  // namespace corvane
