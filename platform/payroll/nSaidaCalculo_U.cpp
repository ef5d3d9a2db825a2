/*
 * Runs a payroll calculation request and writes its outcome as text or JSON. ExecutarPedidoCalculo
 * has CalcularPedido fill and run the TCalculoFolha, then hands the same object to the formatters,
 * which read its results and warnings. Warnings tied to a contract are printed with that contract,
 * the others at the end. In JSON mode the others go to the error stream, so the output stays one
 * JSON document.
 */
#include "nSaidaCalculo_U.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>

#include "nCalculoFolha_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "nEventosPadrao_U.h"
#include "nOrdenarEventos_U.h"

namespace fw::folha {

namespace {

// The contract's own failure and notes, then the run's warnings about it.
std::vector<std::string> AvisosDoContrato(TCalculoFolha& calculo, const TnResultadoContrato& r) {
  // Starts from a copy of the contract's own notes, so the search below drops a run warning whose
  // text is already there. A warning without a company matches on the contract alone.
  std::vector<std::string> avisos = r.avisos;
  const std::string empresa = std::to_string(r.empresa), contrato = std::to_string(r.contrato);
  for (const TnItemAviso& a : calculo.Avisos().Itens())
    if (a.codigoContrato == contrato && (a.codigoEmpresa.empty() || a.codigoEmpresa == empresa) &&
        std::find(avisos.begin(), avisos.end(), a.texto) == avisos.end())
      avisos.push_back(a.texto);
  return avisos;
}

// An item the contract does not have counts as zero, so the sums need no check.
TnDecimal ValorDe(const TnResultadoContrato& r, int codigo) {
  const TnItemCalculado* i = r.Item(codigo);
  return i ? i->valor : TnDecimal();
}

std::string Coluna(std::string texto, std::size_t largura, bool direita) {
  // Widths count characters, not the bytes of accented letters.
  std::size_t letras = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted: "Descrição" has 11 bytes
  // but 9 letters, and gets 33 blanks in a column of 42.
  for (unsigned char c : texto) letras += (c & 0xC0) != 0x80;
  // A text wider than its column is kept whole and pushes the rest of the line to the right.
  if (letras >= largura) return texto;
  const std::string espaco(largura - letras, ' ');
  return direita ? espaco + texto : texto + espaco;
}

// The widths 6, 42, 12 and 14 must match the heading written by TextoContrato.
std::string LinhaItem(const TnItemCalculado& i) {
  return "  " + Coluna(std::to_string(i.codigo), 6, true) + "  " + Coluna(i.descricao, 42, false) +
         Coluna(i.referencia.ParaTextoBR(2), 12, true) + Coluna(i.valor.ParaTextoBR(2), 14, true) + "\n";
}

std::string TextoContrato(TCalculoFolha& calculo, const TnResultadoContrato& r,
                          const std::map<int, std::string>& nomes, bool memoria) {
  std::string t = "Contrato " + std::to_string(r.contrato);
  if (auto it = nomes.find(r.contrato); it != nomes.end()) t += " - " + it->second;
  t += r.falhou ? " (não calculado)\n" : "\n";
  if (!r.falhou) {
    t += "  " + Coluna("Evento", 6, true) + "  " + Coluna("Descrição", 42, false) + Coluna("Referência", 12, true) +
         Coluna("Valor", 14, true) + "\n";
    // Totalizer items are left out of the list; the line of sums below reads them by code through
    // ValorDe.
    for (const TnItemCalculado& i : r.itens)
      if (!EhEventoTotalizador(i.codigo)) t += LinhaItem(i);
    t += "  Proventos: " + (ValorDe(r, kEventoTotalProventos) + ValorDe(r, kEventoTotalOutrosProventos)).ParaTextoBR(2) +
         "  Descontos: " + ValorDe(r, kEventoTotalDescontos).ParaTextoBR(2) +
         "  Líquido: " + ValorDe(r, kEventoLiquido).ParaTextoBR(2) + "\n";
  }
  if (memoria)
    for (const TnLinhaMemoria& m : r.memoria) t += "  | " + m.descricao + "\n";
  for (const std::string& a : AvisosDoContrato(calculo, r)) t += "  Aviso: " + a + "\n";
  return t;
}

// Cents as a JSON number: the double nearest a value of two decimals prints
// back as those digits.
double Numero(const TnDecimal& d) { return d.Arredondar(2).ParaDouble(); }

}  // namespace

// A contract without a row here is simply shown by its number.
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
  for (const TnResultadoContrato& r : calculo.Resultados()) t += (t.empty() ? "" : "\n") + TextoContrato(calculo, r, nomes, memoria);
  for (const std::string& a : AvisosGerais(calculo)) t += "Aviso: " + a + "\n";
  if (!calculo.MensagemTempo().empty()) t += calculo.MensagemTempo() + "\n";
  return t;
}

std::string JsonCalculo(TCalculoFolha& calculo) {
  auto contratos = nlohmann::ordered_json::array();
  for (const TnResultadoContrato& r : calculo.Resultados()) {
    auto itens = nlohmann::ordered_json::array();
    // Unlike the text output, this list keeps the totalizer items.
    for (const TnItemCalculado& i : r.itens)
      itens.push_back({{"code", i.codigo}, {"description", i.descricao}, {"reference", Numero(i.referencia)},
                       {"value", Numero(i.valor)}});
    contratos.push_back({{"contract", r.contrato}, {"items", itens}, {"warnings", AvisosDoContrato(calculo, r)}});
  }
  return contratos.dump(2);
}

std::vector<std::string> AvisosGerais(TCalculoFolha& calculo) {
  std::vector<std::string> r;
  for (const TnItemAviso& a : calculo.Avisos().Itens())
    if (a.codigoContrato.empty()) r.push_back(a.texto);
  return r;
}

void CalcularPedido(TnDMConexao& conexao, const TnPedidoCalculo& pedido, TCalculoFolha& calculo) {
  // The events are put in order before the calculation runs, and a simulation skips that step.
  if (!pedido.simulado) TnOrdenarEventos(conexao).Processar();
  // The settings must all be in place before ExecutarCalculo, which takes only the connection.
  calculo.Empresas = std::to_string(pedido.empresa);
  calculo.CodigoPerCalculo = pedido.periodo;
  calculo.Contratos = pedido.contratos;
  calculo.Simulado = pedido.simulado;
  calculo.GerarMemoriaCalculo = pedido.memoria;
  calculo.ExecutarCalculo(conexao);
}

int ExecutarPedidoCalculo(TnDMConexao& conexao, const TnPedidoCalculo& pedido, std::ostream& saida,
                          std::ostream& erros) {
  TCalculoFolha calculo;
  CalcularPedido(conexao, pedido, calculo);
  if (pedido.json) {
    saida << JsonCalculo(calculo) << '\n';
    for (const std::string& a : AvisosGerais(calculo)) erros << a << '\n';
  } else {
    saida << TextoCalculo(calculo, NomesContratos(conexao, pedido.empresa), pedido.memoria);
  }
  // The condition is the whole "or": 1 when a contract failed or a warning is an error, else 0.
  return calculo.ContratosComFalha() > 0 || calculo.Avisos().TemErro() ? 1 : 0;
}

}  // namespace fw::folha
