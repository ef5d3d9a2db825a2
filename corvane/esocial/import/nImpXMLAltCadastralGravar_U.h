#pragma once
// What the worker's and the dependants' pages of the "Gravar Dados" wizard
// share: the imported S-2205 (cadastral alteration) events of the written
// admissions whose IMPXML column is 3, matched by company and CPF alone, and
// the way both pages read the imported codes.
#include <string>
#include <string_view>

#include "nRuvDMImpXMLGravar_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace corvane {

// "SELECT ... FROM ... WHERE ..." of the page: the contract (C), the
// admission (I) and the S-2205 event (E) of the admission's CPF, with the
// page's columns and joins; the company bound as :CODIGOEMPRESA.
std::string SelecaoAltCadastral(const char* colunaStatus, const std::string& colunas, const std::string& juncoes);

// The row as both pages start it: contract, date (DATAALTERACAO) and the
// columns NOMEFUNC, CPFFUNC and DATAALTERACAO.
TnLinhaGravar LinhaDaAltCadastral(const fw::TnClientDataSet& selecionada);

// The imported sex as the pages keep it: "M" 1, "F" 2, anything else 0.
std::int16_t SexoImportado(std::string_view sexo);
// An imported yes/no: "S" gives "1", anything else "0".
std::string SimNaoImportado(std::string_view valor);

// The text of every column given, in order, for telling rows apart.
std::string TextoDasColunas(const TnLinhaGravar& linha, std::initializer_list<const char*> colunas);

}  // namespace corvane
