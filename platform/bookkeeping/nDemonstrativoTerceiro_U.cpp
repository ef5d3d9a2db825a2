#include "nDemonstrativoTerceiro_U.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "nEscritorBase_U.h"
#include "nEventoPeriodico_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

constexpr int kCategoriaContribuinteIndividual = 701;
constexpr int kTipoProvento = 1;

// The CPF's payments whose date column (COMPET or DATAPGTO) falls in the
// month, of the origins that report remuneration.
std::unique_ptr<TnClientDataSet> PagamentosDoCPF(const TnPedidoEvento& p, std::string_view cpf, const char* coluna,
                                                 const TnData& mes) {
  TnParametros parametros{{"E", p.codigoEmpresa}, {"D1", mes.InicioDoMes()}, {"D2", mes.InicioDoMes().SomarMeses(1)}};
  AdicionarCPF(parametros, std::string(cpf));
  return p.conexao->Abrir(
      std::string("SELECT P.CODIGOTERC, P.SEQ, P.COMPET, P.DATAPGTO, P.CODIGOESTAB, P.CLASSIFORGAN, T.CATEGORIA "
                  "FROM TERCEIROPGTO P JOIN TERCEIRO T ON T.CODIGOTERC = P.CODIGOTERC WHERE P.CODIGOEMPRESA = :E AND "
                  "T.CPFTERC IN (:CPF, :CPFMASCARA) AND P.GPSORIGEM IN (1, 3, 5, 7, 9, 12, 13) AND P.") +
          coluna + " >= :D1 AND P." + coluna + " < :D2 ORDER BY P.CODIGOTERC, P.SEQ",
      parametros);
}

// The payment's proceeds and deductions with a value, by service.
struct TnLinhaServico {
  TnItemDemonstrativo item;
  int tipo = 0;
};
std::vector<TnLinhaServico> LinhasDoPagamento(const TnPedidoEvento& p, const TnClientDataSet& pgto) {
  auto ds = p.conexao->Abrir(
      "SELECT S.CODIGOSERVICO, S.VALOR, C.TIPOEVENTO, C.DESCRSERVICO FROM TERCEIROPGTOSERVICO S JOIN SERVICOTERC C "
      "ON C.CODIGOSERVICO = S.CODIGOSERVICO WHERE S.CODIGOEMPRESA = :E AND S.CODIGOTERC = :T AND S.COMPET = :C AND "
      "S.SEQ = :S AND C.TIPOEVENTO IN (1, 3) AND S.VALOR > 0 ORDER BY S.CODIGOSERVICO",
      TnParametros{{"E", p.codigoEmpresa},
                   {"T", pgto.FieldByName("CODIGOTERC").Valor()},
                   {"C", pgto.FieldByName("COMPET").Valor()},
                   {"S", pgto.FieldByName("SEQ").Valor()}});
  std::vector<TnLinhaServico> linhas;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnLinhaServico l;
    l.item.codigoServico = InteiroOuZero(*ds, "CODIGOSERVICO");
    l.item.descricao = TextoAparado(*ds, "DESCRSERVICO");
    l.item.valor = ds->FieldByName("VALOR").ComoDecimal();
    l.tipo = InteiroOuZero(*ds, "TIPOEVENTO");
    linhas.push_back(std::move(l));
  }
  return linhas;
}

std::string IdeDmDevDoPagamento(const TnPedidoEvento& p, const TnClientDataSet& pgto) {
  return ConferirIdeDmDev(p,
                          IdeDmDevTerceiro(pgto.FieldByName("COMPET").ComoData(), InteiroOuZero(pgto, "SEQ")) + "-" +
                              std::to_string(InteiroOuZero(pgto, "CODIGOTERC")),
                          "TERCEIROPGTO", "SEQ");
}

// The establishment's inscription and the workplace of the payment's unit.
TnEstabLotacaoDemonstrativo EstabLotacaoDoPagamento(const TnPedidoEvento& p, const TnClientDataSet& pgto) {
  const int codigoEstab = InteiroOuZero(pgto, "CODIGOESTAB");
  const std::string unidade = TextoAparado(pgto, "CLASSIFORGAN");
  const TnData compet = pgto.FieldByName("COMPET").ComoData().InicioDoMes();
  return EstabLotacaoDaUnidade(p, "TERCEIROPGTO", codigoEstab, unidade, compet);
}

}  // namespace

int CategoriaTerceiro(std::string_view categoria) {
  const std::string texto = SoDigitos(categoria);
  if (texto.size() == 3 && texto[0] != '0') return std::stoi(texto);
  return kCategoriaContribuinteIndividual;
}

std::vector<TnDemonstrativo> LerDemonstrativosTerceiro(const TnPedidoEvento& p, std::string_view cpf,
                                                       const TnData& compet) {
  std::vector<TnDemonstrativo> lista;
  auto ds = PagamentosDoCPF(p, cpf, "COMPET", compet);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnEstabLotacaoDemonstrativo estab;
    for (TnLinhaServico& l : LinhasDoPagamento(p, *ds)) estab.itens.push_back(std::move(l.item));
    if (estab.itens.empty()) continue;
    TnEstabLotacaoDemonstrativo destino = EstabLotacaoDoPagamento(p, *ds);
    destino.itens = std::move(estab.itens);
    TnDemonstrativo d;
    d.origem = TnOrigemDemonstrativo::Terceiro;
    d.codCateg = CategoriaTerceiro(TextoAparado(*ds, "CATEGORIA"));
    d.ideDmDev = IdeDmDevDoPagamento(p, *ds);
    d.compet = ds->FieldByName("COMPET").ComoData().InicioDoMes();
    d.dataPagamento = ds->FieldByName("DATAPGTO").ComoData();
    d.estabelecimentos.push_back(std::move(destino));
    lista.push_back(std::move(d));
  }
  return lista;
}

std::vector<TnPagamentoDemonstrativo> LerPagamentosTerceiro(const TnPedidoEvento& p, const std::string& cpf,
                                                            const TnData& mesPagamento) {
  std::vector<TnPagamentoDemonstrativo> lista;
  auto ds = PagamentosDoCPF(p, cpf, "DATAPGTO", mesPagamento);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const std::vector<TnLinhaServico> linhas = LinhasDoPagamento(p, *ds);
    if (linhas.empty()) continue;
    TnPagamentoDemonstrativo pg;
    pg.tpPgto = 1;
    pg.perRef = MesAno(ds->FieldByName("COMPET").ComoData());
    pg.dtPgto = ds->FieldByName("DATAPGTO").ComoData();
    pg.ideDmDev = IdeDmDevDoPagamento(p, *ds);
    TnDecimal liquido(0);
    for (const TnLinhaServico& l : linhas) liquido = l.tipo == kTipoProvento ? liquido + l.item.valor : liquido - l.item.valor;
    pg.vrLiq = liquido < TnDecimal(0) ? TnDecimal(0) : liquido;
    lista.push_back(std::move(pg));
  }
  std::stable_sort(lista.begin(), lista.end(),
                   [](const TnPagamentoDemonstrativo& a, const TnPagamentoDemonstrativo& b) { return a.dtPgto < b.dtPgto; });
  return lista;
}

void EscreverInfoComplemTerceiro(TnDocumentoXMLEvento::TnNo trabalhador, const TnPedidoEvento& p,
                                 std::string_view cpf) {
  TnParametros parametros;
  AdicionarCPF(parametros, std::string(cpf));
  auto ds = p.conexao->Abrir(
      "SELECT NOMETERC, DATANASC FROM TERCEIRO WHERE CPFTERC IN (:CPF, :CPFMASCARA) ORDER BY CODIGOTERC", parametros, 1);
  if (ds->IsEmpty()) return;
  const std::string nome = TextoAparado(*ds, "NOMETERC");
  if (nome.size() < 2) FalharCampo(p, "TERCEIRO", "NOMETERC", "do terceiro não informado");
  if (ds->FieldByName("DATANASC").EhNulo()) FalharCampo(p, "TERCEIRO", "DATANASC", "do terceiro não informada");
  trabalhador.Filho("infoComplem")
      .Texto("nmTrab", nome.substr(0, 70))
      .Texto("dtNascto", DataESocial(ds->FieldByName("DATANASC").ComoData()));
}

}  // namespace bookkeeping
