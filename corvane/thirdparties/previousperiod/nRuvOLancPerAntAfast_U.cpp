/*
 * Posts the staged leaves in two passes over one cursor, narrowed by a filter: first the rows with
 * status 2 or 3, written by one statement for the whole company, then the rows with status 0,
 * deleted key by key. Each pass runs the S-2230 check before it writes, and the check sees just
 * the rows the current filter lets through, so the filter must be set first. The parameters have
 * to be set before posting and stay for another run, while the cursor is dropped at the end.
 */
#include "nRuvOLancPerAntAfast_U.h"

#include <stdexcept>

#include "platform/bookkeeping/nGravarEventoS2230_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

std::string MsgAfastamentoComS2230(int codigoFuncContr, TnData dataAfast, int seq) {
  return "O afastamento de " + dataAfast.ParaTextoBR() + " (sequência " + std::to_string(seq) + ") do contrato " +
         std::to_string(codigoFuncContr) +
         " já tem o evento S-2230 gerado no eSocial: altere-o pelo cadastro de Afastamentos.";
}

std::shared_ptr<iOLancPerAntAfast> TnRuvOLancPerAntAfast::New() { return std::make_shared<TnRuvOLancPerAntAfast>(); }

TnRuvOLancPerAntAfast::TnRuvOLancPerAntAfast() = default;
TnRuvOLancPerAntAfast::~TnRuvOLancPerAntAfast() = default;

iOLancPerAntAfast& TnRuvOLancPerAntAfast::SetarParametros(std::unique_ptr<TnRuvLancPerAntParams> parametros) {
  FParametros = std::move(parametros);
  return *this;
}

void TnRuvOLancPerAntAfast::LancarAfastamentos() {
  // Tested outside the try, so this error keeps its own text and gets no posting prefix.
  if (!FParametros) throw std::logic_error("Lançamento de Períodos Anteriores sem parâmetros");
  try {
    EmTransacaoLancPerAnt([&] { Lancar(); });
  } catch (const std::exception& e) {
    FCurAfastamentos.reset();
    throw std::runtime_error(std::string(kMsgProblemasGravarAfastamentos) + e.what());
  }
  FCurAfastamentos.reset();
}

void TnRuvOLancPerAntAfast::ChecarTransacoesS2230() {
  TnClientDataSet& c = *FCurAfastamentos;
  for (c.First(); !c.Eof(); c.Next()) {
    const int contrato = c.FieldByName("CODIGOFUNCCONTR").ComoInteger();
    const TnData data = c.FieldByName("DATAAFAST").ComoData();
    const int seq = c.FieldByName("SEQ").ComoInteger();
    if (bookkeeping::TnRuveSocialGravarEventoS2230::JaExisteTransacaoS2230Gerada(FParametros->CodigoEmpresa, contrato, data, seq))
      throw std::runtime_error(MsgAfastamentoComS2230(contrato, data, seq));
  }
}

void TnRuvOLancPerAntAfast::Lancar() {
  const auto sql = TnRuvLancPeriodosAnterioresSQL::New();
  const int empresa = FParametros->CodigoEmpresa;
  FCurAfastamentos = ExecutarSQL(sql->PegarCurLancPerAntAfast(), {{"CodigoEmpresa", empresa}});
  TnClientDataSet& c = *FCurAfastamentos;
  c.SetFilter("STATUS = 3 OR STATUS = 2");
  c.SetFiltered(true);
  // The statement picks its rows itself from the company alone, so it runs once, not per row, and
  // only after all of them have passed the check.
  if (!c.IsEmpty()) {
    ChecarTransacoesS2230();
    ExecutarSQLDireto(sql->PegarUpsertAfastamentos(), {{"CodigoEmpresa", empresa}});
  }
  // A refusal in this second pass comes after the upsert has run; the exception makes the
  // transaction take that back too.
  c.SetFilter("STATUS = 0");
  ChecarTransacoesS2230();
  for (c.First(); !c.Eof(); c.Next())
    ExecutarSQLDireto(sql->PegarDeleteAfastamentos(), {{"CodigoEmpresa", empresa},
                                                       {"CodigoFuncContr", c.FieldByName("CODIGOFUNCCONTR").Valor()},
                                                       {"DataAfast", c.FieldByName("DATAAFAST").Valor()},
                                                       {"Seq", c.FieldByName("SEQ").Valor()}});
}

}  // namespace corvane
