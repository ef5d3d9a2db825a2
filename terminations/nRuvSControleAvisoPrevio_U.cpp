#include "nRuvSControleAvisoPrevio_U.h"

#include <algorithm>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/nDadosRescisao_U.h"

namespace corvane {

int DivideDiasAvisoAMaior(int dias) { return dias > 0 ? (dias + 1) / 2 : 0; }

int TipoDemissaoPelaCausaHomolognet(std::string_view causa) {
  if (causa == "SJ2" || causa == "JC2") return 0;
  if (causa == "SJ1" || causa == "I5") return 1;
  return 2;
}

int PegarTipoDemissao(int codigoCausa) {
  auto ds = ExecutarSQL("SELECT CAUSAAFASTHOMOLOGNET FROM CAUSADEMISSAO WHERE CODIGOCAUSA = :CAUSA",
                        TnParametros{{"CAUSA", codigoCausa}}, 1);
  if (ds->IsEmpty() || ds->Fields(0).EhNulo()) return TipoDemissaoPelaCausaHomolognet({});
  const std::string causa = ds->Fields(0).ComoString();
  const auto fim = causa.find_last_not_of(' ');
  return TipoDemissaoPelaCausaHomolognet(fim == std::string::npos ? std::string() : causa.substr(0, fim + 1));
}

const std::map<int, TnControleAvisoPrevio::TnLinhas>& TnControleAvisoPrevio::Linhas(int codigoSindicato) {
  auto it = sindicatos_.find(codigoSindicato);
  if (it != sindicatos_.end()) return it->second;
  std::map<int, TnLinhas> tipos;
  if (codigoSindicato > 0) {
    auto ds = ExecutarSQL(
        "SELECT TIPOAVISO, ANOSTRAB, DIAS FROM SINDAVISO WHERE CODIGOSIND = :pCodigoSind ORDER BY TIPOAVISO, "
        "ANOSTRAB",
        TnParametros{{"pCodigoSind", codigoSindicato}});
    for (ds->First(); !ds->Eof(); ds->Next())
      tipos[ds->Fields(0).ComoInteger()].emplace_back(ds->Fields(1).ComoInteger(), ds->Fields(2).ComoInteger());
  }
  return sindicatos_.emplace(codigoSindicato, std::move(tipos)).first->second;
}

int TnControleAvisoPrevio::DiasDaTabela(int codigoSindicato, int tipo, int anosTrabalhados) {
  const auto& tipos = Linhas(codigoSindicato);
  auto it = tipos.find(tipo);
  if (it == tipos.end() || it->second.empty()) return 0;
  int dias = kDiasAvisoPrevioMinimo;
  for (const auto& [anos, diasLinha] : it->second)
    if (anos <= anosTrabalhados) dias = diasLinha;
  return dias;
}

int TnControleAvisoPrevio::PegarDiasAvisoPrevioIndenizado(int codigoSindicato, int anosTrabalhados) {
  int dias = DiasDaTabela(codigoSindicato, kTipoAvisoIndenizado, anosTrabalhados);
  if (dias == 0) dias = DiasDaTabela(kSindicatoTabelaGeralAviso, kTipoAvisoIndenizado, anosTrabalhados);
  return dias == 0 ? DiasAvisoPrevioLegal(anosTrabalhados) : dias;
}

int TnControleAvisoPrevio::PegarDiasAvisoPrevioReavido(int codigoSindicato, int anosTrabalhados) {
  const int dias = DiasDaTabela(codigoSindicato, kTipoAvisoReavido, anosTrabalhados);
  return dias == 0 ? DiasAvisoPrevioLegal(anosTrabalhados) : dias;
}

int AnosTrabalhados(int /*codigoEmpresa*/, int /*codigoFuncContr*/, TnData dataAdmissao, TnData data) {
  return folha::AnosServicoAvisoPrevio(dataAdmissao, data);
}

int PegarDiasAvisoPrevio(const TnPedidoDiasAvisoPrevio& p, TnControleAvisoPrevio& controle) {
  if (!p.diasAvIndenHabilitado && !p.diasAvReavHabilitado && !p.diasAvisoTrabHabilitado)
    return p.diasAvisoTrab + p.diasAvInden + p.diasAvReav;
  auto diasPelosAnos = [&](int anos) {
    return p.diasAvReavHabilitado ? controle.PegarDiasAvisoPrevioReavido(p.codigoSindicato, anos)
                                  : controle.PegarDiasAvisoPrevioIndenizado(p.codigoSindicato, anos);
  };
  int dias = diasPelosAnos(AnosTrabalhados(p.codigoEmpresa, p.codigoFuncContr, p.dataAdmissao, p.dataAvisoPrevio));
  if (dias >= kDiasAvisoPrevioMinimo && p.tipoDemissao == 1 && p.diasAvReavHabilitado) return kDiasAvisoPrevioMinimo;
  if (p.contaAvisoNoTempo) {
    if (p.inicioContagemSeguinte) ++dias;
    dias = diasPelosAnos(
        AnosTrabalhados(p.codigoEmpresa, p.codigoFuncContr, p.dataAdmissao, p.dataAvisoPrevio.SomarDias(dias)));
  }
  if (dias > kDiasAvisoPrevioMinimo && p.avisoPrevio == 1 && p.tipoAfastSefip == "J") return kDiasAvisoPrevioMinimo;
  return dias;
}

}  // namespace corvane
