#pragma once
// The modal consultation: a registered lookup class opened by name, its rows
// offered to the person through the current context's interlocutor (the web
// client's picker, an answer on the command line, a test's script), and the
// row the person confirms handed back.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {

class TnClientDataSet;

// A lookup's row, by column name.
using TnLinhaConsulta = std::map<std::string, TnValor, TnMenorSemCaixa>;

// Opens the lookup class as the registry opens it, lists the rows that
// `filtro` (a text of the filter language) and `aceita` keep (all when
// empty), each as `rotulo` says, for the person to pick one, and answers
// that row; nullopt when the class is not registered here, no row is listed
// or the person cancels. EnFiltro when the filter is malformed.
std::optional<TnLinhaConsulta> EscolherDaConsulta(
    std::string_view classe, const std::string& titulo,
    const std::function<std::string(const TnClientDataSet&)>& rotulo,
    const std::function<bool(const TnClientDataSet&)>& aceita = {}, std::string_view filtro = {});

// The row's visible columns, in their order, joined with " - " (null
// values as empty texts): how ShowConsulta lists a row.
std::string RotuloLinhaConsulta(const TnClientDataSet& linhas);

// The lookup class shown modally: its rows (narrowed by `filtro`, a text of
// the filter language, when given) listed as RotuloLinhaConsulta gives
// them, under `titulo` (the class's caption when empty); the value of
// `campoRetorno` of the chosen row, nullopt when cancelled or nothing is
// listed.
std::optional<TnValor> ShowConsulta(std::string_view nomeClasse, std::string_view campoRetorno,
                                    std::string_view titulo = {}, std::string_view filtro = {});

// The value of a column of the row, null when it has none.
TnValor ValorDaLinha(const TnLinhaConsulta& linha, std::string_view coluna);

}  // namespace fw
