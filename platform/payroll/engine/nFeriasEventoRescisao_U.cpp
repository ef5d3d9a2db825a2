#include "nFeriasEventoRescisao_U.h"

#include <string>

#include "nCargaPeriodo_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "nGravacaoReciboFerias_U.h"
#include "nReciboFerias_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nOrigemDado_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr int kTipoReciboRescisao = 3;
constexpr int kEscalaCentavos = 2;

// The receipts of types 3 and 5 of the contract, for a FERIASEVENTO row.
constexpr const char* kDoReciboDaRescisao =
    "EXISTS (SELECT 1 FROM RECIBOFERIAS R WHERE R.CODIGOEMPRESA = FERIASEVENTO.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = "
    "FERIASEVENTO.CODIGOFUNCCONTR AND R.DATAINICIAL = FERIASEVENTO.DATAINICIAL AND R.DATAINICIALFERIAS = "
    "FERIASEVENTO.DATAINICIALFERIAS AND R.SEQRECIBOFERIAS = FERIASEVENTO.SEQRECIBOFERIAS AND R.TIPORECIBO IN (3, 5))";

TnDecimal Zero() { return TnDecimal::DeUnidades(0, kEscalaCentavos); }

// An item of the result shared among the receipts by `peso`: each receipt's
// part in cents, the last receipt with a weight taking the rest.
template <class Peso>
void Repartir(const std::vector<TnReciboRescisao>& recibos, const TnItemRescisao* item, Peso peso,
              std::vector<TnItemFeriasRescisao>& r) {
  if (!item || item->valor.Sinal() <= 0) return;
  TnDecimal total;
  std::size_t ultimo = recibos.size();
  for (std::size_t i = 0; i < recibos.size(); ++i)
    if (peso(recibos[i]).Sinal() > 0) {
      total = total + peso(recibos[i]);
      ultimo = i;
    }
  if (ultimo == recibos.size()) return;
  TnDecimal resto = item->valor;
  for (std::size_t i = 0; i <= ultimo; ++i) {
    const TnDecimal p = peso(recibos[i]);
    if (p.Sinal() <= 0) continue;
    const TnDecimal parte = i == ultimo ? resto : (item->valor * p).Dividir(total, 9).Arredondar(kEscalaCentavos);
    resto = resto - parte;
    r.push_back({i, item->codigoEvento, item->base, p, parte});
  }
}

// A third shared as the item it is the third of: each receipt's base its
// part of that item.
void RepartirTerco(const TnItemRescisao* terco, int codigoDe, std::vector<TnItemFeriasRescisao>& r) {
  if (!terco || terco->valor.Sinal() <= 0) return;
  std::vector<const TnItemFeriasRescisao*> partes;
  TnDecimal total;
  for (const TnItemFeriasRescisao& i : r)
    if (i.codigoEvento == codigoDe) {
      partes.push_back(&i);
      total = total + i.valor;
    }
  if (partes.empty() || total.Sinal() <= 0) return;
  TnDecimal resto = terco->valor;
  std::vector<TnItemFeriasRescisao> novos;
  for (std::size_t k = 0; k < partes.size(); ++k) {
    const TnDecimal parte = k + 1 == partes.size()
                                ? resto
                                : (terco->valor * partes[k]->valor).Dividir(total, 9).Arredondar(kEscalaCentavos);
    resto = resto - parte;
    novos.push_back({partes[k]->recibo, terco->codigoEvento, partes[k]->valor, Zero(), parte});
  }
  r.insert(r.end(), novos.begin(), novos.end());
}

}  // namespace

std::vector<TnItemFeriasRescisao> ItensFeriasDosRecibos(const std::vector<TnReciboRescisao>& recibos,
                                                        const TnResultadoRescisao& resultado) {
  std::vector<TnItemFeriasRescisao> r;
  auto dias = [](const TnReciboRescisao& x) { return x.proporcional ? TnDecimal() : x.dias; };
  auto dobro = [](const TnReciboRescisao& x) { return x.proporcional ? TnDecimal() : x.diasDobro; };
  Repartir(recibos, resultado.Item(kEventoFeriasIndenizadas), dias, r);
  RepartirTerco(resultado.Item(kEventoFeriasIndenizadasUmTerco), kEventoFeriasIndenizadas, r);
  Repartir(recibos, resultado.Item(kEventoFeriasIndenizadasDobro), dobro, r);
  RepartirTerco(resultado.Item(kEventoFeriasIndenizadasDobroUmTerco), kEventoFeriasIndenizadasDobro, r);
  // The period the termination falls in is one receipt: its items as calculated.
  for (std::size_t i = 0; i < recibos.size(); ++i) {
    if (!recibos[i].proporcional) continue;
    for (int codigo : {kEventoFeriasProporcionais, kEventoFeriasProporcionaisTerco, kEventoFeriasAviso,
                       kEventoFeriasAvisoTerco})
      if (const TnItemRescisao* item = resultado.Item(codigo); item && item->valor.Sinal() > 0)
        r.push_back({i, codigo, item->base, item->referencia, item->valor});
    break;
  }
  // The receipt's totals: what it settles is all earnings, with nothing
  // withheld on it (the termination withholds).
  const std::size_t itens = r.size();
  for (std::size_t i = 0; i < recibos.size(); ++i) {
    TnDecimal soma = Zero();
    bool algum = false;
    for (std::size_t k = 0; k < itens; ++k)
      if (r[k].recibo == i) {
        soma = soma + r[k].valor;
        algum = true;
      }
    if (!algum) continue;
    r.push_back({i, kEventoTotalProventos, Zero(), Zero(), soma});
    r.push_back({i, kEventoTotalOutrosProventos, Zero(), Zero(), Zero()});
    r.push_back({i, kEventoTotalDescontos, Zero(), Zero(), Zero()});
    r.push_back({i, kEventoLiquido, Zero(), Zero(), soma});
  }
  return r;
}

std::vector<TnReciboRescisao> RecibosDaRescisao(TnDMConexao& con, const TnRescisaoLida& l) {
  auto ds = con.Abrir(
      "SELECT DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DIASFERIAS, DIASDOBROFERIAS FROM RECIBOFERIAS WHERE "
      "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND TIPORECIBO = :T AND DATAINICIALFERIAS >= :D ORDER BY "
      "DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS",
      {{"E", l.empresa}, {"C", l.contrato}, {"T", kTipoReciboRescisao}, {"D", l.entrada.dataRescisao}});
  std::vector<TnReciboRescisao> r;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnReciboRescisao x;
    x.chave = {l.empresa, l.contrato, ds->Fields(0).ComoData(), ds->Fields(1).ComoData(), ds->Fields(2).ComoInteger()};
    x.dias = DecimalDoCampo(ds->Fields(3));
    x.diasDobro = DecimalDoCampo(ds->Fields(4));
    for (const TnFeriasRescisao& f : l.entrada.ferias)
      if (f.inicioPeriodo == x.chave.inicioPeriodo) {
        x.proporcional = f.proporcional;
        break;
      }
    r.push_back(x);
  }
  return r;
}

void GravarFeriasEventoRescisao(TnDMConexao& con, const TnRescisaoLida& l, const TnResultadoRescisao& resultado,
                                int codigoUsuario) {
  if (l.tipoRescisao != kTipoRescisaoNormal) return;
  const std::vector<TnReciboRescisao> recibos = RecibosDaRescisao(con, l);
  con.Executar(std::string("DELETE FROM FERIASEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND "
                           "ORIGEMDADO = :O AND ") +
                   kDoReciboDaRescisao,
               {{"E", l.empresa}, {"C", l.contrato}, {"O", kOrigemAutomatico}});
  std::vector<std::vector<TnItemCalculado>> porRecibo(recibos.size());
  for (const TnItemFeriasRescisao& i : ItensFeriasDosRecibos(recibos, resultado)) {
    TnItemCalculado item;
    item.codigo = i.codigoEvento;
    item.base = i.base;
    item.referencia = i.referencia;
    item.valor = i.valor.Arredondar(kEscalaCentavos);
    porRecibo[i.recibo].push_back(std::move(item));
  }
  for (std::size_t k = 0; k < recibos.size(); ++k)
    GravarItensFeriasEvento(con, recibos[k].chave, porRecibo[k], codigoUsuario);
}

void ApagarFeriasEventoRescisao(TnDMConexao& con, int empresa, int contrato) {
  con.Executar(std::string("DELETE FROM FERIASEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND ") +
                   kDoReciboDaRescisao,
               {{"E", empresa}, {"C", contrato}});
}

}  // namespace payroll
