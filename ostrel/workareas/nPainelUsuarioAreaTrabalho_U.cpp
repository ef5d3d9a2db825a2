/*
 * Stores and reloads panel values as one row per user, screen class and parameter. Reading and
 * writing use the same user and class key, so what GuardarPainelUsuario writes is what
 * PainelGuardado finds. GuardaPainelNoBanco only reports the system option; the other two
 * functions do not consult it, so that choice rests with the caller.
 */
#include "nPainelUsuarioAreaTrabalho_U.h"

#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace ostrel {

using namespace fw;

bool GuardaPainelNoBanco(TnDMConexao& conexao) {
  auto linhas = conexao.Abrir("select GUARDARINIUSUARIOBANCO from OPCAOSISTEMA where CODIGOOPCAOSISTEMA = 1");
  // A missing row, a null and any value other than 1 all count as off.
  return !linhas->IsEmpty() && !linhas->Fields(0).EhNulo() && linhas->Fields(0).ComoInteger() == 1;
}

std::map<std::string, std::string> PainelGuardado(TnDMConexao& conexao, int codigoUsuario, std::string_view classe) {
  std::map<std::string, std::string> valores;
  // Returns before any query, mirroring the same test when saving.
  if (codigoUsuario <= 0) return valores;
  auto linhas = conexao.Abrir(
      "select PARAMETRO, VALOR from AREATRABALHOPAINELUSUARIO where CODIGOUSUARIO = :USUARIO and CLASSE = :CLASSE",
      {{"USUARIO", codigoUsuario}, {"CLASSE", std::string(classe)}});
  for (linhas->First(); !linhas->Eof(); linhas->Next())
    valores[linhas->FieldByName("PARAMETRO").ComoString()] = linhas->FieldByName("VALOR").ComoString();
  return valores;
}

void GuardarPainelUsuario(TnDMConexao& conexao, int codigoUsuario, std::string_view classe,
                          const std::map<std::string, std::string>& valores) {
  if (codigoUsuario <= 0) return;
  // Delete and inserts share one transaction so that the old panel is not given up without the new
  // one. Parameters absent from valores are forgotten: saving just Status over a kept Status and
  // pEvento leaves Status alone, and an empty map clears the panel.
  bookkeeping::EmTransacao(conexao, [&] {
    conexao.Executar("delete from AREATRABALHOPAINELUSUARIO where CODIGOUSUARIO = :USUARIO and CLASSE = :CLASSE",
                     {{"USUARIO", codigoUsuario}, {"CLASSE", std::string(classe)}});
    for (const auto& [parametro, valor] : valores)
      conexao.Executar("insert into AREATRABALHOPAINELUSUARIO (CODIGOUSUARIO, CLASSE, PARAMETRO, VALOR) values "
                       "(:USUARIO, :CLASSE, :PARAMETRO, :VALOR)",
                       {{"USUARIO", codigoUsuario},
                        {"CLASSE", std::string(classe)},
                        {"PARAMETRO", parametro},
                        {"VALOR", valor}});
  });
}

}  // namespace ostrel
