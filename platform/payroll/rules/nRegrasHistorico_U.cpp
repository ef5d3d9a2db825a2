#include "nRegrasHistorico_U.h"

#include <optional>
#include <stdexcept>

#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr int kStatusAtivo = 1;

// The declared table, with the company and the key column: names reach the
// statement text only after this check.
const TnTabelaDef& TabelaDeCopia(std::string_view tabela, std::string_view coluna) {
  const TnTabelaDef* t = TnDicionario::Instancia()->Tabela(tabela);
  if (!t || !t->Coluna("CODIGOEMPRESA") || !t->Coluna(coluna))
    throw std::invalid_argument("cópia por empresa desconhecida: " + std::string(tabela) + "." + std::string(coluna));
  return *t;
}

// The copy row's STATUS; nullopt without a row (or without the column).
std::optional<std::int64_t> StatusNaEmpresa(int empresa, std::string_view tabela, std::string_view coluna,
                                            std::int64_t codigo) {
  const TnTabelaDef& t = TabelaDeCopia(tabela, coluna);
  if (!t.Coluna("STATUS")) return std::nullopt;
  const TnValor status = PegarValorCampo(t.nome, "STATUS", "CODIGOEMPRESA = :E AND " + std::string(coluna) + " = :C",
                                         {{"E", empresa}, {"C", codigo}});
  if (status.EhNulo()) return std::nullopt;
  return status.ComoInt64();
}

bool Inativo(int empresa, std::string_view tabela, std::string_view coluna, std::int64_t codigo) {
  const auto status = StatusNaEmpresa(empresa, tabela, coluna, codigo);
  return status && *status != kStatusAtivo;
}

}  // namespace

bool CadastrarNaEmpresa(TnDMConexao& conexao, int codigoEmpresa, std::string_view tabela,
                        std::string_view colunaChave, std::int64_t codigo) {
  const TnTabelaDef& t = TabelaDeCopia(tabela, colunaChave);
  const std::string coluna(colunaChave);
  TnParametros p{{"E", codigoEmpresa}, {"C", codigo}};
  if (PegarTemRegistro(conexao, t.nome, "CODIGOEMPRESA", "CODIGOEMPRESA = :E AND " + coluna + " = :C", p))
    return false;
  std::string colunas = "CODIGOEMPRESA, " + coluna, valores = ":E, :C";
  if (t.Coluna("DATAINICIAL")) {
    colunas += ", DATAINICIAL";
    valores += ", :D";
    p.Adicionar("D", TnData::Hoje());
  }
  if (t.Coluna("STATUS")) {
    colunas += ", STATUS";
    valores += ", :S";
    p.Adicionar("S", kStatusAtivo);
  }
  ExecutarSQLDireto(conexao, "INSERT INTO " + t.nome + " (" + colunas + ") VALUES (" + valores + ")", p);
  return true;
}

bool CadastrarNaEmpresa(int codigoEmpresa, std::string_view tabela, std::string_view colunaChave,
                        std::int64_t codigo) {
  return CadastrarNaEmpresa(TnContextoHost::Atual().Conexao(), codigoEmpresa, tabela, colunaChave, codigo);
}

bool EhCargoInativo(int codigoEmpresa, std::int64_t codigoCargo) {
  return Inativo(codigoEmpresa, "CARGOEMPRESA", "CODIGOCARGO", codigoCargo);
}

bool EhFuncaoInativo(int codigoEmpresa, std::int64_t codigoFuncao) {
  return Inativo(codigoEmpresa, "FUNCAOEMPRESA", "CODIGOFUNCAO", codigoFuncao);
}

bool EhHorarioInativo(int codigoEmpresa, std::int64_t codigoEscala) {
  auto horarios = ExecutarSQL("SELECT DISTINCT D.CODIGOHORARIO FROM ESCALADETALHE D WHERE D.CODIGOESCALA = :S",
                              {{"S", codigoEscala}});
  for (horarios->First(); !horarios->Eof(); horarios->Next())
    if (Inativo(codigoEmpresa, "HORARIOEMPRESA", "CODIGOHORARIO", horarios->Fields(0).ComoInt64())) return true;
  return false;
}

TnDecimal CalcularPercentualAumento(const TnDecimal& novo, const TnDecimal& anterior) {
  if (anterior.Sinal() <= 0) return TnDecimal::DeUnidades(0, 6);
  return ((novo - anterior) * TnDecimal(100)).Dividir(anterior, 6);
}

bool ValidarTipoSalarioParaIntermitente(int categESocial, int tipoSalario) {
  return categESocial != kCategESocialIntermitente || tipoSalario == kTipoSalarioHora;
}

bool EmpresaUtilizaCalculoProf(int) { return ApararEspacos(PegarValorExternalVar("gUtilCalcProf")) == "1"; }

bool FormaCalculoFuncEhProfessor(int codigoEmpresa, int codigoFuncContr) {
  const TnValor forma = PegarValorCampo("FUNCCONTRATO", "FORMACALCULO", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                        {{"E", codigoEmpresa}, {"C", codigoFuncContr}});
  return !forma.EhNulo() && (forma.ComoInteger() == 2 || forma.ComoInteger() == 3);
}

bool ContratoProfEstaAtivo(int codigoEmpresa, int codigoFuncContr, TnData data) {
  return PegarTemRegistro("FUNCCONTRATOPROF", "CODIGOEMPRESA",
                          "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND STATUS = 1 AND DATAINICIAL <= :D AND "
                          "(DATAFINAL IS NULL OR DATAFINAL >= :D)",
                          {{"E", codigoEmpresa}, {"C", codigoFuncContr}, {"D", data}});
}

int ImportarFuncSalarioProf(TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr, TnData data, int seq,
                            int codigoUsuario) {
  const TnParametros linha{{"E", codigoEmpresa}, {"C", codigoFuncContr}, {"D", data}, {"S", seq}};
  if (PegarTemRegistro(conexao, "FUNCSALARIOPROF", "CODIGOEMPRESA",
                       "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :D AND SEQFUNCSALARIO = :S",
                       linha))
    return 0;
  auto origem = ExecutarSQL(conexao,
                            "SELECT {LIMIT(0, 1)} P.DATAINICIAL, P.SEQFUNCSALARIO FROM FUNCSALARIOPROF P "
                            "WHERE P.CODIGOEMPRESA = :E AND P.CODIGOFUNCCONTR = :C AND (P.DATAINICIAL < :D OR "
                            "(P.DATAINICIAL = :D AND P.SEQFUNCSALARIO < :S)) "
                            "ORDER BY P.DATAINICIAL DESC, P.SEQFUNCSALARIO DESC",
                            linha);
  if (origem->IsEmpty()) return 0;
  auto valores = ExecutarSQL(conexao,
                             "SELECT P.CODIGOPROFTIPOAULA, P.VALORAULA FROM FUNCSALARIOPROF P WHERE "
                             "P.CODIGOEMPRESA = :E AND P.CODIGOFUNCCONTR = :C AND P.DATAINICIAL = :D AND "
                             "P.SEQFUNCSALARIO = :S ORDER BY P.CODIGOPROFTIPOAULA",
                             {{"E", codigoEmpresa},
                              {"C", codigoFuncContr},
                              {"D", origem->FieldByName("DATAINICIAL").Valor()},
                              {"S", origem->FieldByName("SEQFUNCSALARIO").Valor()}});
  int copiados = 0;
  for (valores->First(); !valores->Eof(); valores->Next(), ++copiados) {
    TnParametros p = linha;
    p.Adicionar("T", valores->FieldByName("CODIGOPROFTIPOAULA").Valor());
    p.Adicionar("V", valores->FieldByName("VALORAULA").Valor());
    p.Adicionar("O", kOrigemDigitado);
    p.Adicionar("U", codigoUsuario);
    p.Adicionar("H", TnDataHora::Agora());
    ExecutarSQLDireto(conexao,
                      "INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
                      "CODIGOPROFTIPOAULA, VALORAULA, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) "
                      "VALUES (:E, :C, :D, :S, :T, :V, :O, :U, :H)",
                      p);
  }
  return copiados;
}

}  // namespace payroll
