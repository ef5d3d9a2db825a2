#pragma once
// The five columns that name a risk factor of a technical report (company,
// report date, establishment, factor code and SEQ), which the factor's
// equipment, EPI complement and responsibles carry as their link: the
// condition on them, their values in a dataset, and the next free number of a
// detail's own sequence within one factor row.
#include <cstdint>
#include <string_view>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace corvane {

inline constexpr const char* kLigacaoFatorLaudo = "CODIGOEMPRESA;DATALAUDO;CODIGOESTAB;CODIGOFATORRISCO;SEQ";
// "CODIGOEMPRESA = :CODIGOEMPRESA AND DATALAUDO = :DATALAUDO AND ...".
inline constexpr const char* kCondicaoFatorLaudo =
    "CODIGOEMPRESA = :CODIGOEMPRESA AND DATALAUDO = :DATALAUDO AND CODIGOESTAB = :CODIGOESTAB AND "
    "CODIGOFATORRISCO = :CODIGOFATORRISCO AND SEQ = :SEQ";

// Whether the dataset's row holds all five.
bool ChaveFatorLaudoCompleta(const fw::TnClientDataSet& ds);
// The five values of the dataset's row, named as kCondicaoFatorLaudo binds them.
fw::TnParametros ChaveFatorLaudo(const fw::TnClientDataSet& ds);
// While the row is inserted and its factor row is known: `coluna` takes the
// next free number of `tabela` within that factor row.
void ProporSequenciaDoFator(fw::TnClientDataSet& ds, std::string_view tabela, std::string_view coluna);
// The same after `mudou` changed, when it is one of the five: a row typed
// outside its factor row is numbered once the factor row is known.
void ProporSequenciaSeLigacao(fw::TnClientDataSet& ds, const fw::TnField& mudou, std::string_view tabela,
                              std::string_view coluna);

}  // namespace corvane
