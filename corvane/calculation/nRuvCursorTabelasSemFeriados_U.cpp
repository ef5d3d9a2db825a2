#include "nRuvCursorTabelasSemFeriados_U.h"

#include <vector>

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nGerarFeriados_U.h"

namespace corvane {

using namespace fw;

namespace {

TnDMConexao& ConexaoOuAtual(TnDMConexao* conexao) {
  return conexao ? *conexao : TnContextoHost::Atual().Conexao();
}

TnParametros ParametrosDoCursor(TnData compet) {
  TnParametros p;
  p.Adicionar("pDETALHAFERIADO", kDetalhaFeriadoSim);
  p.Adicionar("pDATAENCERRAMENTO", compet);
  p.Adicionar("PDATAINI", TnData::DeAnoMesDia(compet.Ano(), 1, 1));
  p.Adicionar("PDATAFIM", TnData::DeAnoMesDia(compet.Ano(), 12, 31));
  return p;
}

}  // namespace

// ---------------------------------------------------------------- the cursor

std::string TnRuvCursorTabelasSemFeriados::MontarSQL(std::string_view empresas, int tipoCon) {
  // The company codes pass the interval grammar (digits and ranges only) and
  // reach the text as integer literals; a blank list matches no company.
  std::string condicaoEmpresas = FilterInterval("CE.CODIGOEMPRESA", ApararEspacos(empresas), true,
                                                kInclusaoInteiro, tipoCon);
  if (condicaoEmpresas.empty()) condicaoEmpresas = " AND 1 = 0";
  // An establishment without an end of activity is active.
  return "SELECT DISTINCT CE.CODIGOTABFERESCALA FROM CFGESTABRUV CE "
         "JOIN TABELAFERIADO T ON T.CODIGOTABFERIADO = CE.CODIGOTABFERESCALA "
         "JOIN ESTAB E ON E.CODIGOEMPRESA = CE.CODIGOEMPRESA AND E.CODIGOESTAB = CE.CODIGOESTAB "
         "WHERE T.DETALHAFERIADO = :pDETALHAFERIADO "
         "AND (E.DATAENCERATIV IS NULL OR E.DATAENCERATIV > :pDATAENCERRAMENTO)" +
         condicaoEmpresas +
         " AND CE.CODIGOTABFERESCALA NOT IN (SELECT F.CODIGOTABFERIADO "
         "FROM FERIADO F "
         "WHERE F.CODIGOTABFERIADO = CE.CODIGOTABFERESCALA "
         "AND F.DATAFERIADO BETWEEN :PDATAINI AND :PDATAFIM) "
         "GROUP BY CE.CODIGOTABFERESCALA "
         "ORDER BY CE.CODIGOTABFERESCALA";
}

TnRuvCursorTabelasSemFeriados::TnRuvCursorTabelasSemFeriados(std::string_view empresas, TnData compet,
                                                             TnDMConexao* conexao)
    : TnCursorMap<TMapTabelasSemFeriados>(MontarSQL(empresas, ConexaoOuAtual(conexao).PegarTipoCon()),
                                          ParametrosDoCursor(compet), conexao) {}

// ---------------------------------------------------------------- the check

TnChecagemFeriadosPeriodo::TnChecagemFeriadosPeriodo(TnDMConexao* conexao) : conexao_(conexao) {}

TnChecagemFeriadosPeriodo::~TnChecagemFeriadosPeriodo() = default;

TnDMConexao& TnChecagemFeriadosPeriodo::Conexao() const { return ConexaoOuAtual(conexao_); }

void TnChecagemFeriadosPeriodo::Limpar() {
  cursor_.reset();
  gerar_ = false;
  ano_ = 0;
}

void TnChecagemFeriadosPeriodo::Checar(std::string_view empresas, TnData compet) {
  Limpar();
  cursor_ = std::make_unique<TnRuvCursorTabelasSemFeriados>(empresas, compet, &Conexao());
  ano_ = compet.Ano();
  if (cursor_->IsEmpty()) return;
  const int escolha = nMessageDlg(kMsgTabelasFeriadosSemFeriados, TnTipoDialogo::Confirmacao,
                                  {kLegendaSimEContinuar, kLegendaNaoEContinuar, kLegendaCancelarCadastro});
  if (escolha == 0) {
    gerar_ = true;
  } else if (escolha != 1) {
    Limpar();
    CancelarOperacao(kMsgOperacaoCanceladaPeloUsuario);
  }
}

int TnChecagemFeriadosPeriodo::AposAplicar() {
  struct TnLimpar {
    TnChecagemFeriadosPeriodo& c;
    ~TnLimpar() { c.Limpar(); }
  } limpar{*this};
  if (!gerar_ || !cursor_) return 0;
  std::vector<int> tabelas;
  for (TMapTabelasSemFeriados& linha : *cursor_) tabelas.push_back(linha.CODIGOTABFERESCALA->ComoInteger());
  TnDMConexao& conexao = Conexao();
  int inseridos = 0;
  conexao.StartTransaction();
  try {
    for (int tabela : tabelas) inseridos += payroll::GerarFeriados(conexao, tabela, ano_);
    conexao.Commit();
  } catch (...) {
    conexao.RollBack();
    throw;
  }
  return inseridos;
}

}  // namespace corvane
