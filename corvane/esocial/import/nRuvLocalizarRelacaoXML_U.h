#pragma once
// The payroll code an imported value is related to, read from the company's
// own relation rows (another company's relation never decides). Null when no
// row matches or the matching row has no payroll code yet: the value counts
// as not related. A relation is never created here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/values/nValor_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace corvane {

// An imported job title: by its code when it has one, else by its name and CBO.
struct TnCargoImportado {
  std::string codigo;
  std::string nome;
  std::string cbo;
};
fw::TnValor CargoRelacionado(fw::TnDMConexao& conexao, int codigoEmpresa, const TnCargoImportado& cargo);

// An imported working time. On the relation row a null weekly hours counts as
// 0, a null journey type or partial-time code as -1; descriptions and the
// timetable detail are compared without surrounding blanks, null as empty.
struct TnEscalaImportada {
  std::int64_t qtdHrsSem = 0;
  int tpJornada = -1;
  int tmpParc = -1;
  std::string dscJorn;
  std::string detalheHorario;
};
fw::TnValor EscalaRelacionada(fw::TnDMConexao& conexao, int codigoEmpresa, const TnEscalaImportada& escala);

// An imported union by its CNPJ, compared by digits whatever the formatting.
fw::TnValor SindicatoRelacionado(fw::TnDMConexao& conexao, int codigoEmpresa, std::string_view cnpj);

}  // namespace corvane
