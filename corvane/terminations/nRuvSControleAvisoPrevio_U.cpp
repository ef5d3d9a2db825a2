#include "nRuvSControleAvisoPrevio_U.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/engine/nDadosRescisao_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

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
  return payroll::AnosServicoAvisoPrevio(dataAdmissao, data);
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

const char* ColunaCausaAvisoPrevio(int primeiraDoPar, bool maisDeUmAno) {
  const int i = primeiraDoPar + (maisDeUmAno ? 1 : 0);
  if (primeiraDoPar < 0 || i >= static_cast<int>(std::size(kColunasCausaAvisoPrevio))) return nullptr;
  return kColunasCausaAvisoPrevio[i];
}

bool MaisDeUmAnoDeServico(TnData dataAdmissao, TnData dataRescisao) {
  return !dataAdmissao.EhZero() && !dataRescisao.EhZero() && dataRescisao >= dataAdmissao.SomarAnos(1);
}

TnCausaAvisoPrevio CausaAvisoPrevio(const std::function<int(std::string_view)>& flag, bool maisDeUmAno,
                                    int tipoDemissao) {
  auto par = [&](int primeira) { return flag(ColunaCausaAvisoPrevio(primeira, maisDeUmAno)) == 1; };
  return {.avisoIndenizado = par(kParAvisoIndenizado),
          .avisoReavido = par(kParAvisoReavido),
          .estabilidade = par(kParEstabilidade),
          .saldoSalario = par(kParSaldoSalario),
          .gratificacao = par(kParGratificacao),
          .tipoDemissao = tipoDemissao};
}

TnHabilitacaoAvisoPrevio HabilitacaoAvisoPrevio(const TnCausaAvisoPrevio& causa, int avisoPrevio, bool dispensou,
                                                bool novoEmprego) {
  TnHabilitacaoAvisoPrevio h;
  const bool indenizavel = avisoPrevio == 2 || avisoPrevio == 4;
  const int tipoDem = causa.tipoDemissao;
  h.diasAvInden = indenizavel && causa.avisoIndenizado && !((tipoDem != 0 && dispensou) || (tipoDem != 1 && novoEmprego));
  h.diasAvReav = indenizavel && causa.avisoReavido && tipoDem == 1;
  h.diasEstabil = causa.estabilidade;
  h.diasTrab = causa.saldoSalario;
  h.diasGratif = causa.gratificacao;
  h.dispensaAvPrevio = tipoDem != 0;
  h.novoEmpregoAvPrevio = tipoDem != 1;
  h.diasAvisoTrab = avisoPrevio == 1 || avisoPrevio == 4;
  return h;
}

int DiasAvisoReavidos(int avisoPrevio, std::string_view tipoAfastSefip, int dias) {
  return avisoPrevio == 2 && (tipoAfastSefip == "I5" || tipoAfastSefip == "R1") ? dias / 2 : dias;
}

TnDiasAvisoPrevio DividirDiasAvisoPrevio(int avisoPrevio, int sugeridos, int diasAvisoTrab, bool digitouTrabalhados,
                                         bool acordoDividido, bool reavidoHabilitado,
                                         std::string_view tipoAfastSefip) {
  int trab = diasAvisoTrab;
  int resto = sugeridos - trab;
  switch (avisoPrevio) {
    case 1:
      if (!digitouTrabalhados) trab = sugeridos;
      resto = 0;
      break;
    case 2:
      resto = sugeridos;
      if (!digitouTrabalhados) trab = 0;
      break;
    case 3:
      resto = 0;
      if (!digitouTrabalhados) trab = 0;
      break;
    default:
      break;
  }
  resto = std::max(0, resto);
  TnDiasAvisoPrevio d{.trabalhados = trab};
  if (reavidoHabilitado)
    d.reavidos = DiasAvisoReavidos(avisoPrevio, tipoAfastSefip, resto);
  else
    d.indenizados = acordoDividido ? DivideDiasAvisoAMaior(resto) : resto;
  return d;
}

bool AcordoDivideAvisoPrevio(std::string_view tipoAfastSefip, int rescisaoAcordoConvencao) {
  return tipoAfastSefip == "I5" && rescisaoAcordoConvencao == 1;
}

TnData DataRescisaoPeloAviso(int avisoPrevio, TnData dataAviso, int diasAvisoTrab, bool inicioContagemSeguinte) {
  if (dataAviso.EhZero()) return {};
  if (avisoPrevio == 1 || avisoPrevio == 4) return dataAviso.SomarDias(diasAvisoTrab - 1 + (inicioContagemSeguinte ? 1 : 0));
  if (avisoPrevio == 2) return dataAviso;
  return {};
}

TnData DataFinalAviso(TnData dataAviso, int dias, bool contaDoDiaDoAviso) {
  if (dataAviso.EhZero()) return {};
  return dataAviso.SomarDias(dias - (contaDoDiaDoAviso ? 1 : 0));
}

}  // namespace corvane
