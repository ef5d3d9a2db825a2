#include "nRegrasFeriasRescisao_U.h"

#include <algorithm>

#include "nEventosPadrao_U.h"
#include "nRegrasFerias_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace payroll {

using namespace fw;

namespace {

TnDMConexao& Con() { return TnContextoHost::Atual().Conexao(); }

TnDecimal DecimalOuZero(const TnValor& v) { return v.EhNulo() ? TnDecimal::DeUnidades(0, 2) : v.ComoDecimal(2); }

// The most days a part of a month may have without counting a twelfth.
constexpr int kDiasFracaoSemAvo = 14;

// The pay item's row in force at a date: its procedure is that row's.
const std::string kEventoEmVigor = CondicaoVigente({.tabela = "EVENTO",
                                                    .coluna = "DATAINICIAL",
                                                    .linha = "E",
                                                    .chaves = {{"CODIGOEVENTO", "E.CODIGOEVENTO"}},
                                                    .data = ":pData"});

}  // namespace

int PegarDiasTerminoContrato(TnData admissao, TnData rescisao, int diasExperiencia, int diasProrrogacao,
                             int rescisaoFimAntecipado, const std::string& /*codigoHomologacao*/,
                             int /*tipoContrato*/) {
  if (admissao.EhZero() || rescisao.EhZero() || diasExperiencia <= 0) return 0;
  if (rescisaoFimAntecipado < 1 || rescisaoFimAntecipado > 3) return 0;
  const TnData fim = admissao.SomarDias(diasExperiencia + std::max(diasProrrogacao, 0) - 1);
  return rescisao < fim ? fim.Dias() - rescisao.Dias() : 0;
}

TnDecimal TnDiasFeriasRescisao::DiasDoPeriodo(const TnDireitoFerias& direito, int avosRescisao, int avosAviso,
                                              bool proporcionalDia) {
  constexpr int kDiasMaximo = 30;
  TnDecimal dias = TnDecimal::DeUnidades(0, 2);
  if (direito.base <= 0) return dias;
  if (rescisaoAposPeriodo || !transporte) {
    const TnDecimal fator = direito.diasPorAvo * TnDecimal(direito.diasDireito);
    auto parte = [&](int avos) {
      return ((AvosFeriasDaContagem(avos, proporcionalDia) * fator).Dividir(TnDecimal(direito.base), 8)).Arredondar(2);
    };
    dias = parte(avosRescisao) + parte(avosAviso);
  } else {
    dias = *transporte;
    transporte.reset();
  }
  if (dias > TnDecimal(kDiasMaximo)) {
    transporte = dias - TnDecimal(kDiasMaximo);
    dias = TnDecimal(kDiasMaximo).Arredondar(2);
  }
  return dias;
}

int PegarAvosAPIFerias(TnData rescisao, TnData referencia, int diasAviso) {
  if (diasAviso <= 0 || rescisao.EhZero()) return 0;
  const TnData inicio = std::max(rescisao, referencia).SomarDias(1);
  const TnData fim = rescisao.SomarDias(diasAviso);
  int avos = 0;
  while (inicio.SomarMeses(avos + 1).SomarDias(-1) <= fim) ++avos;
  const int resto = fim.Dias() - inicio.SomarMeses(avos).Dias() + 1;
  return resto > kDiasFracaoSemAvo ? avos + 1 : avos;
}

int QtdadeDia(TnData de, TnData ate, int dia) {
  int n = 0;
  for (TnData d = de; !de.EhZero() && d <= ate; d = d.SomarDias(1))
    if (d.Dia() == dia) ++n;
  return n;
}

int PegaCodigoSind(int empresa, int contrato, TnData data) {
  auto ds = Con().Abrir(
      "SELECT S.CODIGOSIND FROM FUNCSINDICATO S WHERE S.CODIGOEMPRESA = :E AND S.CODIGOFUNCCONTR = :C AND " +
          CondicaoVigente({.tabela = "FUNCSINDICATO",
                           .coluna = "DATAINICIAL",
                           .linha = "S",
                           .chaves = ChavesContrato(":E", ":C"),
                           .data = ":D"}),
      {{"E", empresa}, {"C", contrato}, {"D", data}});
  return ds->IsEmpty() || ds->Valor(0).EhNulo() ? 0 : ds->Valor(0).ComoInteger();
}

TnDecimal PegarDiasFaltasRescisaoMovimento(int empresa, int contrato, int sequencia, TnData rescisao) {
  auto ds = Con().Abrir(std::string("SELECT SUM(M.REFEREVENTO) FROM RESCISAOMOVIM M JOIN EVENTO E ON "
                                    "E.CODIGOEVENTO = M.CODIGOEVENTO AND ") +
                            kEventoEmVigor +
                            " WHERE M.CODIGOEMPRESA = :pEmpresa AND M.CODIGOFUNCCONTR = :pContrato AND "
                            "M.COMPLEMENTAR = :pSeq AND E.CODIGOPROCED = :pProced",
                        {{"pData", rescisao},
                         {"pEmpresa", empresa},
                         {"pContrato", contrato},
                         {"pSeq", sequencia},
                         {"pProced", kProcFaltasDias}});
  return ds->IsEmpty() ? TnDecimal::DeUnidades(0, 2) : DecimalOuZero(ds->Valor(0));
}

TnDecimal PegarDiasFaltasRescisaoMovimIntegCalcNormal(int empresa, int contrato, TnData inicioMes, TnData fimMes,
                                                      TnData rescisao) {
  if (rescisao < inicioMes || rescisao > fimMes) return TnDecimal::DeUnidades(0, 2);
  auto ds = Con().Abrir(std::string("SELECT SUM(C.REFEREVENTO) FROM CALCULOEVENTO C JOIN PERIODOCALCULO P ON "
                                    "P.CODIGOEMPRESA = C.CODIGOEMPRESA AND P.CODIGOPERCALCULO = C.CODIGOPERCALCULO "
                                    "JOIN EVENTO E ON E.CODIGOEVENTO = C.CODIGOEVENTO AND ") +
                            kEventoEmVigor +
                            " WHERE C.CODIGOEMPRESA = :pEmpresa AND C.CODIGOFUNCCONTR = :pContrato AND "
                            "P.CODIGOTIPOCALC = 1 AND P.COMPET = :pCompet AND E.CODIGOPROCED = :pProced",
                        {{"pData", rescisao},
                         {"pEmpresa", empresa},
                         {"pContrato", contrato},
                         {"pCompet", inicioMes.InicioDoMes()},
                         {"pProced", kProcFaltasDias}});
  return ds->IsEmpty() ? TnDecimal::DeUnidades(0, 2) : DecimalOuZero(ds->Valor(0));
}

std::vector<TnEventoMovimRescisao> PegarEvFixVarParaMovimRescisao(int empresa, int contrato, TnData rescisao) {
  std::vector<TnEventoMovimRescisao> itens;
  if (rescisao.EhZero()) return itens;
  const TnData mes = rescisao.InicioDoMes();
  auto ds = Con().Abrir(
      "SELECT F.CODIGOEVENTO, F.REFEREVENTO, F.VALOREVENTO, F.CODIGOCENTROCUSTO, F.CODIGOOUTEMP, "
      "F.CODIGOPROFTIPOAULA, F.CODIGOBENEF FROM EVENTOFIXO F WHERE F.CODIGOEMPRESA = :pEmpresa AND "
      "F.CODIGOFUNCCONTR = :pContrato AND (F.COMPETINICIAL IS NULL OR F.COMPETINICIAL <= :pMes) AND "
      "(F.COMPETFINAL IS NULL OR F.COMPETFINAL >= :pMes) "
      "UNION ALL SELECT V.CODIGOEVENTO, V.REFEREVENTO, V.VALOREVENTO, V.CODIGOCENTROCUSTO, V.CODIGOOUTEMP, "
      "V.CODIGOPROFTIPOAULA, V.CODIGOBENEF FROM EVENTOVARIAVEL V JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = "
      "V.CODIGOEMPRESA AND P.CODIGOPERCALCULO = V.CODIGOPERCALCULO WHERE V.CODIGOEMPRESA = :pEmpresa AND "
      "V.CODIGOFUNCCONTR = :pContrato AND P.CODIGOTIPOCALC = 1 AND P.COMPET = :pMes ORDER BY 1",
      {{"pEmpresa", empresa}, {"pContrato", contrato}, {"pMes", mes}});
  for (ds->First(); !ds->Eof(); ds->Next())
    itens.push_back({.evento = ds->Valor(0).ComoInteger(),
                     .referencia = DecimalOuZero(ds->Valor(1)),
                     .valor = DecimalOuZero(ds->Valor(2)),
                     .centroCusto = ds->Valor(3),
                     .outraEmpresa = ds->Valor(4),
                     .profTipoAula = ds->Valor(5),
                     .beneficiario = ds->Valor(6)});
  return itens;
}

int ImportarEvFixVarParaRescisaoMovim(TnDMConexao& conexao, int empresa, int contrato, TnData rescisao,
                                      int sequencia) {
  int gravados = 0;
  for (const TnEventoMovimRescisao& item : PegarEvFixVarParaMovimRescisao(empresa, contrato, rescisao)) {
    const TnParametros chave{{"E", empresa}, {"C", contrato}, {"S", sequencia}, {"V", item.evento}};
    auto existe = conexao.Abrir(
        "SELECT COUNT(*) FROM RESCISAOMOVIM WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND COMPLEMENTAR = :S "
        "AND CODIGOEVENTO = :V",
        chave);
    if (!existe->IsEmpty() && existe->Valor(0).ComoInteger() > 0) continue;
    conexao.Executar(
        "INSERT INTO RESCISAOMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, REFEREVENTO, "
        "VALOREVENTO, ORIGEMDADO, CODIGOCENTROCUSTO, CODIGOOUTEMP, CODIGOPROFTIPOAULA, BUSCARULTVALORCALC, "
        "CODIGOBENEF) VALUES (:E, :C, :S, :V, 1, :R, :VL, 1, :CC, :OE, :PA, '0', :B)",
        {{"E", empresa},
         {"C", contrato},
         {"S", sequencia},
         {"V", item.evento},
         {"R", item.referencia},
         {"VL", item.valor},
         {"CC", item.centroCusto},
         {"OE", item.outraEmpresa},
         {"PA", item.profTipoAula},
         {"B", item.beneficiario}});
    ++gravados;
  }
  return gravados;
}

}  // namespace payroll
