#include "nUtilTabSalario_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr const char* kSQLPeriodos =
    "SELECT A.CODIGOESTRUTSAL, A.TIPOSALARIO, B.DATAINICIAL, B.VALORSAL, B.COMPLSAL, B.ANTECSAL, B.CODIGOMOTIVO "
    "FROM TABELASALARIAL A JOIN TABELASALPER B ON B.CODIGOESTRUTSAL = A.CODIGOESTRUTSAL AND "
    "B.CODIGOTABSAL = A.CODIGOTABSAL WHERE A.CODIGOTABSAL = :CODIGOTABSAL";
constexpr const char* kCondicaoEstrutura = " AND A.CODIGOESTRUTSAL = :CODIGOESTRUTSAL";
constexpr const char* kOrdem = " ORDER BY A.CODIGOESTRUTSAL, B.DATAINICIAL";

TnValoresTabelaSalario ValoresDaLinha(const TnClientDataSet& ds) {
  TnValoresTabelaSalario v;
  v.tipoSalario = InteiroOuZero(ds.FieldByName("TIPOSALARIO"));
  v.dataInicial = ds.FieldByName("DATAINICIAL").ComoData();
  v.valorSal = ds.FieldByName("VALORSAL").ComoDecimal();
  v.complSal = ds.FieldByName("COMPLSAL").ComoDecimal();
  v.antecSal = ds.FieldByName("ANTECSAL").ComoDecimal();
  v.codigoMotivo = InteiroOuZero(ds.FieldByName("CODIGOMOTIVO"));
  return v;
}

}  // namespace

TnDMConexao& TnUtilTabSalario::Conexao() const { return conexao_ ? *conexao_ : TnContextoHost::Atual().Conexao(); }

int TnUtilTabSalario::EstruturaDaEmpresa() const {
  const std::string global(ApararEspacos(PegarValorExternalVar("gCodigoEstrutSal")));
  try {
    return global.empty() ? 0 : std::stoi(global);
  } catch (const std::exception&) {
    return 0;
  }
}

std::optional<TnValoresTabelaSalario> TnUtilTabSalario::BuscarValoresTabelaSalPer(int codigoEstrutSal,
                                                                                   const std::string& codigoTabSal,
                                                                                   const TnData& data) {
  const std::string tabela(ApararEspacos(codigoTabSal));
  if (tabela.empty()) return std::nullopt;
  const int estrutura = codigoEstrutSal > 0 ? codigoEstrutSal : EstruturaDaEmpresa();
  std::string sql = kSQLPeriodos;
  TnParametros parametros{{"CODIGOTABSAL", tabela}};
  if (estrutura > 0) {
    sql += kCondicaoEstrutura;
    parametros.Adicionar("CODIGOESTRUTSAL", estrutura);
  }
  auto periodos = Conexao().Abrir(sql + kOrdem, parametros);
  if (periodos->IsEmpty()) return std::nullopt;
  // The first structure's periods only, by start: the last one not after
  // the date, else the first.
  periodos->First();
  const TnValor primeiraEstrutura = periodos->FieldByName("CODIGOESTRUTSAL").Valor();
  TnValoresTabelaSalario escolhido = ValoresDaLinha(*periodos);
  for (periodos->Next(); !periodos->Eof(); periodos->Next()) {
    if (!(periodos->FieldByName("CODIGOESTRUTSAL").Valor() == primeiraEstrutura)) break;
    if (periodos->FieldByName("DATAINICIAL").ComoData() > data) break;
    escolhido = ValoresDaLinha(*periodos);
  }
  return escolhido;
}

bool TnUtilTabSalario::CarregarInformacoesTabelaSalario() {
  const auto valores = BuscarValoresTabelaSalPer(CodigoEstrutSal, CodigoTabSal, DataReferencia);
  valores_ = valores.value_or(TnValoresTabelaSalario{});
  return valores.has_value();
}

}  // namespace payroll
