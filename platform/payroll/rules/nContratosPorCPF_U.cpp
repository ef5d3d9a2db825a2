#include "nContratosPorCPF_U.h"

#include <cstdint>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr const char* kContratosDoCPF =
    "SELECT C.CODIGOFUNCCONTR FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
    "WHERE C.CODIGOEMPRESA = :E AND (P.CPFFUNC = :CPF OR P.CPFFUNC = :DIGITOS) "
    "ORDER BY C.DATAADM, C.CODIGOFUNCCONTR";
constexpr const char* kPessoaDoCPF =
    "SELECT MAX(P.CODIGOFUNCPESSOA) AS CODIGOFUNCPESSOA FROM FUNCPESSOA P WHERE P.CPFFUNC = :CPF OR P.CPFFUNC = :DIGITOS";

}  // namespace

std::vector<int> CodigosContratoPorCPF(TnDMConexao& conexao, int codigoEmpresa, std::string_view cpf) {
  const std::string digitos = SomenteDigitos(cpf);
  if (digitos.empty()) return {};
  auto ds = conexao.Abrir(kContratosDoCPF, TnParametros{{"E", TnValor(static_cast<std::int16_t>(codigoEmpresa))},
                                                        {"CPF", TnValor(FormatarInscrFederal(tifCPF, digitos))},
                                                        {"DIGITOS", TnValor(digitos)}});
  std::vector<int> codigos;
  for (ds->First(); !ds->Eof(); ds->Next()) codigos.push_back(ds->FieldByName("CODIGOFUNCCONTR").ComoInteger());
  return codigos;
}

std::string ListaCodigosContratoPorCPF(TnDMConexao& conexao, int codigoEmpresa, std::string_view cpf) {
  std::string lista;
  for (int codigo : CodigosContratoPorCPF(conexao, codigoEmpresa, cpf))
    lista += (lista.empty() ? "" : ",") + std::to_string(codigo);
  return lista;
}

std::optional<int> CodigoContratoPorCPF(TnDMConexao& conexao, int codigoEmpresa, std::string_view cpf) {
  const std::vector<int> codigos = CodigosContratoPorCPF(conexao, codigoEmpresa, cpf);
  if (codigos.empty()) return std::nullopt;
  return codigos.back();
}

int BuscarCodigoPessoaPorCPF(TnDMConexao& conexao, std::string_view cpf) {
  const std::string digitos = SomenteDigitos(cpf);
  if (digitos.empty()) return 0;
  auto ds = conexao.Abrir(kPessoaDoCPF, TnParametros{{"CPF", TnValor(FormatarInscrFederal(tifCPF, digitos))},
                                                     {"DIGITOS", TnValor(digitos)}});
  if (ds->IsEmpty() || ds->Fields(0).EhNulo()) return 0;
  return ds->Fields(0).ComoInteger();
}

}  // namespace payroll
