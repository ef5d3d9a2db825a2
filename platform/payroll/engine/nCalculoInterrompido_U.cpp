/*
 * Stores, reads and words the row of CALCULOINTERROMPIDO that flags a period, found by company and
 * period in each statement. No function here opens or commits a transaction: the mark takes effect
 * with the caller's commit and is undone with its rollback. A run marks, then counts, then clears;
 * readers go through LerCalculoInterrompido.
 */
#include "nCalculoInterrompido_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {

using namespace fw;

namespace {
constexpr const char* kCondicaoPeriodo = "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P";
}  // namespace

std::optional<TnCalculoInterrompido> LerCalculoInterrompido(TnDMConexao& conexao, int empresa, int periodo) {
  auto linha = conexao.Abrir(std::string("SELECT USUARIO, INICIO, CONTRATOS, GRAVADOS FROM CALCULOINTERROMPIDO WHERE ") +
                                 kCondicaoPeriodo,
                             {{"E", empresa}, {"P", periodo}});
  if (linha->IsEmpty()) return std::nullopt;
  return TnCalculoInterrompido{.usuario = linha->FieldByName("USUARIO").ComoString(),
                               .inicio = linha->FieldByName("INICIO").ComoDataHora(),
                               .contratos = linha->FieldByName("CONTRATOS").ComoInteger(),
                               .gravados = linha->FieldByName("GRAVADOS").ComoInteger()};
}

std::string DescreverCalculoInterrompido(int periodo, const TnCalculoInterrompido& marca) {
  return "Período " + std::to_string(periodo) + ": " + kTextoCalculoInterrompido + " (iniciado em " +
         marca.inicio.ParaTextoBR() + " por " + marca.usuario + ", " + std::to_string(marca.gravados) + " de " +
         std::to_string(marca.contratos) + " contratos gravados)";
}

std::string TextoCalculoInterrompido(TnDMConexao& conexao, int empresa, int periodo) {
  const auto marca = LerCalculoInterrompido(conexao, empresa, periodo);
  return marca ? DescreverCalculoInterrompido(periodo, *marca) : std::string();
}

void MarcarCalculoEmCurso(TnDMConexao& conexao, int empresa, int periodo, const std::string& usuario, int contratos) {
  // The old row goes first, so the period ends with one row whose GRAVADOS restarts at 0. Both
  // statements have to share one transaction, or a failure between them would lose the earlier
  // mark.
  DesmarcarCalculo(conexao, empresa, periodo);
  conexao.Executar(
      "INSERT INTO CALCULOINTERROMPIDO (CODIGOEMPRESA, CODIGOPERCALCULO, USUARIO, INICIO, CONTRATOS, GRAVADOS) "
      "VALUES (:E, :P, :U, :I, :C, 0)",
      {{"E", empresa}, {"P", periodo}, {"U", usuario}, {"I", TnDataHora::Agora()}, {"C", contratos}});
}

void ContarCalculoGravado(TnDMConexao& conexao, int empresa, int periodo, int gravados) {
  // Writes the run's total so far, not an increment: calls with 500 and then 1000 leave 1000.
  // Without a row from MarcarCalculoEmCurso the UPDATE matches nothing and no count is kept.
  conexao.Executar(std::string("UPDATE CALCULOINTERROMPIDO SET GRAVADOS = :G WHERE ") + kCondicaoPeriodo,
                   {{"G", gravados}, {"E", empresa}, {"P", periodo}});
}

void DesmarcarCalculo(TnDMConexao& conexao, int empresa, int periodo) {
  conexao.Executar(std::string("DELETE FROM CALCULOINTERROMPIDO WHERE ") + kCondicaoPeriodo,
                   {{"E", empresa}, {"P", periodo}});
}

}  // namespace payroll
