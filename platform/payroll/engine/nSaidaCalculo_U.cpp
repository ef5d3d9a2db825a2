#include "nSaidaCalculo_U.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>

#include "nCalculoFolha_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "nOrdenarEventos_U.h"
#include "nPedidoReciboFerias_U.h"
#include "nUtilCalculo_U.h"

namespace payroll {

using namespace fw;

namespace {

// The contract's own failure and notes, then the run's warnings about it.
std::vector<std::string> AvisosDoContrato(TCalculoFolha& calculo, const TnResultadoContrato& r) {
  std::vector<std::string> avisos = r.avisos;
  const std::string empresa = std::to_string(r.empresa), contrato = std::to_string(r.contrato);
  for (const TnItemAviso& a : calculo.Avisos().Itens())
    if (a.codigoContrato == contrato && (a.codigoEmpresa.empty() || a.codigoEmpresa == empresa) &&
        std::find(avisos.begin(), avisos.end(), a.texto) == avisos.end())
      avisos.push_back(a.texto);
  return avisos;
}

TnDecimal ValorDe(const TnResultadoContrato& r, int codigo) {
  const TnItemCalculado* i = r.Item(codigo);
  return i ? i->valor : TnDecimal();
}

std::string Coluna(std::string texto, std::size_t largura, bool direita) {
  // Widths count characters, not the bytes of accented letters.
  std::size_t letras = 0;
  for (unsigned char c : texto) letras += (c & 0xC0) != 0x80;
  if (letras >= largura) return texto;
  const std::string espaco(largura - letras, ' ');
  return direita ? espaco + texto : texto + espaco;
}

std::string LinhaItem(const TnItemCalculado& i) {
  return "  " + Coluna(std::to_string(i.codigo), 6, true) + "  " + Coluna(i.descricao, 42, false) +
         Coluna(i.referencia.ParaTextoBR(2), 12, true) + Coluna(i.valor.ParaTextoBR(2), 14, true) + "\n";
}

}  // namespace

std::string TextoResultado(const TnResultadoContrato& r, const std::map<int, std::string>& nomes,
                           const std::vector<std::string>& avisos, bool memoria) {
  std::string t = "Contrato " + std::to_string(r.contrato);
  if (auto it = nomes.find(r.contrato); it != nomes.end()) t += " - " + it->second;
  t += r.falhou ? " (não calculado)\n" : "\n";
  if (!r.falhou) {
    t += "  " + Coluna("Evento", 6, true) + "  " + Coluna("Descrição", 42, false) + Coluna("Referência", 12, true) +
         Coluna("Valor", 14, true) + "\n";
    for (const TnItemCalculado& i : r.itens)
      if (!EhEventoTotalizador(i.codigo)) t += LinhaItem(i);
    t += "  Proventos: " + (ValorDe(r, kEventoTotalProventos) + ValorDe(r, kEventoTotalOutrosProventos)).ParaTextoBR(2) +
         "  Descontos: " + ValorDe(r, kEventoTotalDescontos).ParaTextoBR(2) +
         "  Líquido: " + ValorDe(r, kEventoLiquido).ParaTextoBR(2) + "\n";
  }
  if (memoria)
    for (const TnLinhaMemoria& m : r.memoria) t += "  | " + m.descricao + "\n";
  for (const std::string& a : avisos) t += "  Aviso: " + a + "\n";
  return t;
}

namespace {

// Cents as a JSON number: the double nearest a value of two decimals prints
// back as those digits.
double Numero(const TnDecimal& d) { return d.Arredondar(2).ParaDouble(); }

}  // namespace

std::map<int, std::string> NomesContratos(TnDMConexao& conexao, int empresa) {
  std::map<int, std::string> nomes;
  auto ds = conexao.Abrir(
      "SELECT C.CODIGOFUNCCONTR, P.NOMEFUNC FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON "
      "P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE C.CODIGOEMPRESA = :E",
      {{"E", empresa}});
  for (ds->First(); !ds->Eof(); ds->Next())
    nomes[ds->FieldByName("CODIGOFUNCCONTR").ComoInteger()] = ds->FieldByName("NOMEFUNC").ComoString();
  return nomes;
}

std::string TextoCalculo(TCalculoFolha& calculo, const std::map<int, std::string>& nomes, bool memoria) {
  std::string t;
  for (const TnResultadoContrato& r : calculo.Resultados()) t += (t.empty() ? "" : "\n") + TextoResultado(r, nomes, AvisosDoContrato(calculo, r), memoria);
  for (const std::string& a : AvisosGerais(calculo)) t += "Aviso: " + a + "\n";
  if (!calculo.MensagemTempo().empty()) t += calculo.MensagemTempo() + "\n";
  return t;
}

namespace {

nlohmann::ordered_json ObjetoResultado(const TnResultadoContrato& r, const std::vector<std::string>& avisos) {
  auto itens = nlohmann::ordered_json::array();
  for (const TnItemCalculado& i : r.itens)
    itens.push_back({{"code", i.codigo}, {"description", i.descricao}, {"reference", Numero(i.referencia)},
                     {"value", Numero(i.valor)}});
  return {{"contract", r.contrato}, {"items", itens}, {"warnings", avisos}};
}

nlohmann::ordered_json ObjetoContrato(TCalculoFolha& calculo, const TnResultadoContrato& r) {
  return ObjetoResultado(r, AvisosDoContrato(calculo, r));
}

}  // namespace

std::string JsonResultado(const TnResultadoContrato& r, const std::vector<std::string>& avisos) {
  return ObjetoResultado(r, avisos).dump(2);
}

std::string JsonCalculo(TCalculoFolha& calculo) {
  auto contratos = nlohmann::ordered_json::array();
  for (const TnResultadoContrato& r : calculo.Resultados()) contratos.push_back(ObjetoContrato(calculo, r));
  return contratos.dump(2);
}

void MostrarItensGravados(TnDMConexao& conexao, int empresa, int contrato, const char* sql,
                          const TnParametros& parametros, bool json, std::ostream& saida) {
  TnResultadoContrato r;
  r.empresa = empresa;
  r.contrato = contrato;
  auto ds = conexao.Abrir(sql, parametros);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnItemCalculado i;
    i.codigo = ds->FieldByName("CODIGOEVENTO").ComoInteger();
    i.descricao = ds->FieldByName("DESCREVENTO").ComoString();
    i.referencia = ds->FieldByName("REFEREVENTO").ComoDecimal();
    i.valor = ds->FieldByName("VALOREVENTO").ComoDecimal();
    r.itens.push_back(std::move(i));
  }
  saida << (json ? JsonResultado(r, {}) + "\n" : TextoResultado(r, NomesContratos(conexao, empresa), {}));
}

std::vector<std::string> AvisosGerais(TCalculoFolha& calculo) {
  std::vector<std::string> r;
  for (const TnItemAviso& a : calculo.Avisos().Itens())
    if (a.codigoContrato.empty()) r.push_back(a.texto);
  return r;
}

namespace {

// A contract or sequence of a request's text: digits of a number above 0.
template <class FnInvalido>
int InteiroDoPedido(const std::string& t, const FnInvalido& invalido) {
  if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos) throw invalido();
  const int n = std::stoi(t);
  if (n <= 0) throw invalido();
  return n;
}

}  // namespace

TnReciboPedido LerReciboPedido(const std::string& texto) {
  const auto invalido = [&] {
    return EnCalculoFolha("Recibo inválido: " + texto + " (use CONTRATO:DD/MM/AAAA ou CONTRATO:DD/MM/AAAA:SEQ).");
  };
  const std::size_t a = texto.find(':');
  if (a == std::string::npos) throw invalido();
  const std::size_t b = texto.find(':', a + 1);
  const auto inteiro = [&](const std::string& t) { return InteiroDoPedido(t, invalido); };
  TnReciboPedido r;
  r.contrato = inteiro(texto.substr(0, a));
  const std::string data = texto.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
  const std::optional<TnData> inicio = data.size() == 10 ? TnData::LerBR(data) : std::nullopt;
  if (!inicio) throw invalido();
  r.inicioFerias = *inicio;
  if (b != std::string::npos) r.seq = inteiro(texto.substr(b + 1));
  return r;
}

TnRescisaoPedido LerRescisaoPedido(const std::string& texto) {
  const auto invalido = [&] { return EnCalculoFolha("Rescisão inválida: " + texto + " (use CONTRATO ou CONTRATO:SEQ)."); };
  const std::size_t a = texto.find(':');
  TnRescisaoPedido r;
  r.contrato = InteiroDoPedido(texto.substr(0, a), invalido);
  if (a != std::string::npos) r.seq = InteiroDoPedido(texto.substr(a + 1), invalido);
  return r;
}

TnIntermitentePedido LerIntermitentePedido(const std::string& texto) {
  const auto invalido = [&] {
    return EnCalculoFolha("Recibo intermitente inválido: " + texto +
                          " (use CONTRATO:CONVOCAÇÃO ou CONTRATO:CONVOCAÇÃO:MM/AAAA).");
  };
  const std::size_t a = texto.find(':');
  if (a == std::string::npos) throw invalido();
  const std::size_t b = texto.find(':', a + 1);
  TnIntermitentePedido r;
  r.contrato = InteiroDoPedido(texto.substr(0, a), invalido);
  r.convocacao =
      InteiroDoPedido(texto.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1), invalido);
  if (b != std::string::npos) {
    const std::optional<TnData> compet = TnData::LerMesAno(texto.substr(b + 1));
    if (!compet) throw invalido();
    r.compet = *compet;
  }
  return r;
}

namespace {

// The receipt's request, as the receipt screen fills it.
void PrepararRecibo(TnDMConexao& conexao, const TnPedidoCalculo& pedido, TCalculoFolha& calculo) {
  const TnReciboPedido recibo = LerReciboPedido(pedido.recibo);
  PrepararRequisicaoRecibo(calculo,
                           LerReciboCalculo(conexao, pedido.empresa, recibo.contrato, recibo.inicioFerias, recibo.seq));
}

}  // namespace

void CalcularPedido(TnDMConexao& conexao, const TnPedidoCalculo& pedido, TCalculoFolha& calculo) {
  if (!pedido.simulado) TnOrdenarEventos(conexao).Processar();
  if (!pedido.recibo.empty()) PrepararRecibo(conexao, pedido, calculo);
  calculo.Empresas = std::to_string(pedido.empresa);
  calculo.CodigoPerCalculo = pedido.periodo;
  if (pedido.recibo.empty()) calculo.Contratos = pedido.contratos;
  calculo.Simulado = pedido.simulado;
  calculo.GerarMemoriaCalculo = pedido.memoria;
  calculo.ExecutarCalculo(conexao);
}

int ExecutarPedidoCalculo(TnDMConexao& conexao, const TnPedidoCalculo& pedido, std::ostream& saida,
                          std::ostream& erros) {
  TCalculoFolha calculo;
  CalcularPedido(conexao, pedido, calculo);
  if (pedido.json) {
    if (pedido.recibo.empty()) {
      saida << JsonCalculo(calculo) << '\n';
    } else {
      const auto& recibos = calculo.Resultados();
      saida << (recibos.empty() ? nlohmann::ordered_json::object() : ObjetoContrato(calculo, recibos.front())).dump(2)
            << '\n';
    }
    for (const std::string& a : AvisosGerais(calculo)) erros << a << '\n';
  } else {
    saida << TextoCalculo(calculo, NomesContratos(conexao, pedido.empresa), pedido.memoria);
  }
  return calculo.ContratosComFalha() > 0 || calculo.Avisos().TemErro() ? 1 : 0;
}

}  // namespace payroll
